/*
 * Fills a template by walking it from one placeholder to the next, looking up each index, writing
 * the value as text and escaping it. A missing parameter, or one of unknown type, leaves nothing
 * in its place.
 */
#include "Game/ui/data/ParamListParser.h"

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Game/ui/data/Markup.h"

namespace {

/// Template and texts both come from the server, and their product could exhaust the memory.
constexpr size_t maxFilledLength = size_t{256} * 1024;

struct Placeholder {
    size_t begin;
    size_t end;
    int64_t index;
};

/// The first placeholder in the text.
std::optional<Placeholder> parseParamSign(std::string_view text) {
    constexpr std::string_view opening = "@(";
    constexpr std::string_view closing = ")@";
    const size_t begin = text.find(opening);
    if (begin == std::string_view::npos) return {};
    const size_t digits = begin + opening.size();
    const size_t close = text.find(closing, digits);
    // Without a closing mark there is no placeholder, so the caller copies the rest unchanged.
    if (close == std::string_view::npos) return {};
    const std::string index(text.substr(digits, close - digits));
    // In "Hi @(0)@!" begin is 3, end 8 and index 0. Text that does not start with a number also
    // reads as index 0.
    return Placeholder{begin, close + closing.size(), std::strtoll(index.c_str(), nullptr, 10)};
}

}  // namespace

// On reading, the fresh cell decides how many bytes are taken next, so it must be set before the
// value is read. An unknown code clears it, and no value is read.
void ParamCommonObject::setType(kmParamType type) {
    type_ = type;
    switch (type) {
        case ParamInt8::type: cell_ = ParamInt8(); break;
        case ParamInt16::type: cell_ = ParamInt16(); break;
        case ParamInt32::type: cell_ = ParamInt32(); break;
        case ParamInt64::type: cell_ = ParamInt64(); break;
        case ParamBool::type: cell_ = ParamBool(); break;
        case ParamString::type: cell_ = ParamString(); break;
        default: cell_.reset();
    }
}

std::string ParamCommonObject::convertToRbfString() const {
    if (!cell_) return {};
    return std::visit([](const auto& cell) { return fmt::format("{}", cell.value); }, *cell_);
}

const ParamCommonObject* ParamListParser::getParamAtIndex(int64_t index) const {
    return elementAt(params_, index);
}

std::string ParamListParser::convertParamToRbfString(int64_t index) const {
    const ParamCommonObject* param = getParamAtIndex(index);
    return param ? param->convertToRbfString() : "";
}

std::string ParamListParser::calculateNewRbfStrByOldRbfStr(std::string_view pattern) const {
    if (params_.empty()) return std::string(pattern);
    std::string filled;
    while (const std::optional<Placeholder> placeholder = parseParamSign(pattern)) {
        filled += pattern.substr(0, placeholder->begin);
        // Checked before each value, so the last one may pass the limit; later values are dropped,
        // but the template's own text still goes in.
        if (filled.size() < maxFilledLength)
            filled += escapeMarkup(convertParamToRbfString(placeholder->index));
        // Only the unread template is searched again, so a value that itself contains "@(1)@" is
        // not expanded.
        pattern.remove_prefix(placeholder->end);
    }
    if (!filled.empty()) logInfo("{}", filled);
    return filled += pattern;
}
