// Where each field of a written message lies in its bytes: its numbers, its texts and its lists with the
// start of each element. A test that changes a reply's bytes can then change whole fields, and lengthen a
// list with elements of its own making, where the bytes alone would not say what is what.
#pragma once

#include <map>
#include <optional>

#include "Common/net/Wire.h"

namespace sandbox {

struct WireLayout {
    enum class Kind : uint8_t { number, text, list };
    struct Field {
        Kind kind;
        size_t at;
        /// The number's bytes, or those of the text's or the list's count.
        size_t width;
    };
    struct List {
        /// Its count, in `fields`.
        size_t field;
        /// Where each element starts; the last one ends at `end`.
        std::vector<size_t> elements;
        size_t end;
    };

    /// In the order in which they were written, and so of their places.
    std::vector<Field> fields;
    std::vector<List> lists;
};

/// Walks a field list as the writer does, and notes where each field goes.
class LayoutTracer {
public:
    static constexpr bool reading = false;

    template <class... Fields>
    void operator()(const Fields&... fields) {
        (trace(fields), ...);
    }

    WireLayout take() { return std::move(layout_); }

private:
    template <wire::Scalar T>
    void trace(T) {
        note(WireLayout::Kind::number, sizeof(wire::Bits<T>));
    }

    void trace(const std::string& text) {
        note(WireLayout::Kind::text, sizeof(uint16_t));
        at_ += text.size();
    }

    void trace(wire::Unused unused) { at_ += unused.bytes; }

    template <Vey_ServerData T>
    void trace(const T& record) {
        // The one field list serves both directions, so it cannot be const.
        const_cast<T&>(record).fields(*this);
    }

    template <class Width, class T>
    void trace(wire::As<Width, T>) {
        note(WireLayout::Kind::number, sizeof(Width));
    }

    template <class Count, class T>
    void trace(wire::Counted<Count, T> field) {
        traceList(sizeof(Count), field.list);
    }

    template <class T>
    void trace(const std::vector<T>& list) {
        traceList(sizeof(uint16_t), list);
    }

    template <class Key, class Value>
    void trace(const std::map<Key, Value>& map) {
        traceList(sizeof(uint16_t), map);
    }

    template <class T, size_t N>
    void trace(const std::array<T, N>& elements) {
        for (const T& element : elements) trace(element);
    }

    template <class First, class Second>
    void trace(const std::pair<First, Second>& pair) {
        (*this)(pair.first, pair.second);
    }

    template <class T>
    void trace(const std::optional<T>& tail) {
        if (tail) trace(*tail);
    }

    void traceList(size_t countWidth, const auto& list) {
        const size_t index = layout_.lists.size();
        layout_.lists.push_back({.field = layout_.fields.size(), .elements = {}, .end = 0});
        note(WireLayout::Kind::list, countWidth);
        std::vector<size_t> elements;
        for (const auto& element : list) {
            elements.push_back(at_);
            trace(element);
        }
        WireLayout::List& traced = layout_.lists[index];
        traced.elements = std::move(elements);
        traced.end = at_;
    }

    void note(WireLayout::Kind kind, size_t width) {
        layout_.fields.push_back({kind, at_, width});
        at_ += width;
    }

    WireLayout layout_;
    size_t at_ = 0;
};

template <Vey_ServerData Record>
WireLayout layoutOf(const Record& record) {
    LayoutTracer tracer;
    tracer(record);
    return tracer.take();
}

/// While on, the last message that the sandbox wrote under each id, and its layout; off, nothing is kept.
class WrittenLayouts {
public:
    static void keep(bool on);
    static bool isKept();
    static void note(MessageId id, std::span<const uint8_t> bytes, WireLayout layout);
    /// The layout of those bytes, if they are the last written under the id.
    static std::optional<WireLayout> of(MessageId id, std::span<const uint8_t> bytes);
};

}  // namespace sandbox
