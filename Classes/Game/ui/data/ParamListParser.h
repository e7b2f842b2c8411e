// The typed values that come with a system mail, and the filling of its template with them.
#pragma once

#include <variant>

#include "Common/net/Wire.h"

/// A code is one byte from 241 on. A lower first byte starts a two-byte code, and none of those is in use.
enum class kmParamType : uint16_t { int8 = 241, int16, int32, int64, boolean, string };

/// A value of one type.
template <kmParamType Type, class Value>
struct ParamTypeCellParser {
    static constexpr kmParamType type = Type;
    Value value{};

    void fields(auto& io) { io(value); }
};

using ParamInt8 = ParamTypeCellParser<kmParamType::int8, int8_t>;
using ParamInt16 = ParamTypeCellParser<kmParamType::int16, uint16_t>;
using ParamInt32 = ParamTypeCellParser<kmParamType::int32, int32_t>;
using ParamInt64 = ParamTypeCellParser<kmParamType::int64, int64_t>;
using ParamBool = ParamTypeCellParser<kmParamType::boolean, bool>;
using ParamString = ParamTypeCellParser<kmParamType::string, std::string>;

/// A parameter of any type. One whose code is unknown has no value.
class ParamCommonObject {
public:
    ParamCommonObject() = default;
    template <kmParamType Type, class Value>
    ParamCommonObject(ParamTypeCellParser<Type, Value> cell) : type_(Type), cell_(std::move(cell)) {}

    kmParamType getParamType() const { return type_; }
    std::string convertToRbfString() const;

    template <class Io>
    void fields(Io& io) {
        const auto code = uint16_t(type_);
        auto first = uint8_t(isOneByteCode(code) ? code : code >> 8);
        auto second = uint8_t(code);
        io(first);
        if (!isOneByteCode(first)) io(second);
        if constexpr (Io::reading) setType(kmParamType(isOneByteCode(first) ? first : first << 8 | second));
        if (cell_) std::visit(io, *cell_);
    }

private:
    static bool isOneByteCode(uint16_t code) {
        return code >= uint16_t(kmParamType::int8) && code <= UINT8_MAX;
    }
    void setType(kmParamType type);

    kmParamType type_{};
    std::optional<std::variant<ParamInt8, ParamInt16, ParamInt32, ParamInt64, ParamBool, ParamString>> cell_;
};

class ParamListParser {
public:
    ParamListParser() = default;
    /// `ParamListParser{ParamString{"小岚"}, ParamInt32{5}}`
    ParamListParser(std::initializer_list<ParamCommonObject> params) : params_(params) {}

    /// A number that the message cuts short is kept as 0, and a text as empty.
    template <class Io>
    void fields(Io& io) {
        if constexpr (Io::reading) {
            uint16_t count = 0;
            io(count);
            removeList();
            while (params_.size() < count && io.complete()) io(params_.emplace_back());
        } else {
            io(params_);
        }
    }
    /// Answers whether the whole list was there.
    bool parseParamList(SerBuffer& buffer) { return readFields(buffer, *this); }

    const std::vector<ParamCommonObject>& getParamList() const { return params_; }
    const ParamCommonObject* getParamAtIndex(int64_t index) const;
    void removeList() { params_.clear(); }

    /// Empty when there is no such parameter.
    std::string convertParamToRbfString(int64_t index) const;
    /// Replaces each "@(index)@" by that parameter; an empty list leaves the template as it is. Texts
    /// carry players' names, so they go in escaped (Markup.h).
    std::string calculateNewRbfStrByOldRbfStr(std::string_view pattern) const;

private:
    std::vector<ParamCommonObject> params_;
};
