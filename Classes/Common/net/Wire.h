// Field lists. A message or record names its fields once, and that list both reads and writes it:
//
//     struct GerUpRankResult {
//         static constexpr MessageId id = 10425;
//         uint8_t result = 0;
//         uint64_t target = 0, material = 0;
//         void fields(auto& io) {
//             io(result);
//             if (result == 1) io(target, material);
//         }
//     };
//
// A field is an integer, enumeration or bool (as wide as its type), a std::string, another record, a
// std::vector or std::map (a 16-bit count and the elements), a std::array or std::pair (just the
// elements), a std::optional (there only if the message goes on), or one of the adaptors below.
#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <type_traits>
#include <utility>

#include "Common/net/SerBuffer.h"

class WireReader;

/// A record that travels on the wire.
template <class T>
concept Vey_ServerData = requires(T record, WireReader& io) { record.fields(io); };

namespace wire {

template <class Width, class T>
struct As {
    T& value;
};
template <class Count, class T>
struct Counted {
    std::vector<T>& list;
};
/// A list that is read without being kept; see `each`.
template <class T, class Take>
struct Each {
    Take take;
};
/// Bytes that the client passes over; written as zeros.
struct Unused {
    size_t bytes;
};

/// A field whose width on the wire is not that of its type: `wire::as<uint8_t>(kind)`.
template <class Width, class T>
As<Width, T> as(T& value) {
    return {value};
}

/// A list whose count is not 16 bits wide: `wire::counted<uint8_t>(list)`.
template <class Count, class T>
Counted<Count, T> counted(std::vector<T>& list) {
    return {list};
}

/// A list of 16-bit count whose elements the reader hands, each once it has arrived whole, to a function
/// rather than to a vector: `wire::each<Entry>([&](const Entry& entry) { ... })`. The function may take
/// `Entry&&` and keep what it is given. It is only read.
template <class T, class Take>
Each<T, Take> each(Take take) {
    return {std::move(take)};
}

template <class T>
concept Scalar = std::is_integral_v<T> || std::is_enum_v<T>;

/// The unsigned integer that carries a scalar.
template <Scalar T>
using Bits = std::make_unsigned_t<std::conditional_t<std::is_same_v<T, bool>, uint8_t, T>>;

}  // namespace wire

/// Fills fields from a buffer. From the first field that is cut short, the rest stay as they were. A
/// list keeps the elements that arrived whole, and its count never sizes an allocation on its own.
class WireReader {
public:
    static constexpr bool reading = true;

    explicit WireReader(SerBuffer& buffer) : buffer_(buffer) {}

    template <class... Fields>
    void operator()(Fields&&... fields) {
        (read(fields), ...);
    }

    bool complete() const { return complete_; }

private:
    template <wire::Scalar T>
    void read(T& value) {
        wire::Bits<T> bits;
        if (complete_ && buffer_.read(bits)) {
            value = static_cast<T>(bits);
        } else {
            complete_ = false;
        }
    }

    void read(std::string& text);
    void read(wire::Unused unused);

    template <Vey_ServerData T>
    void read(T& record) {
        record.fields(*this);
    }

    template <class Width, class T>
    void read(wire::As<Width, T> field) {
        Width value{};
        read(value);
        if (complete_) field.value = static_cast<T>(value);
    }

    template <class Count, class T>
    void read(wire::Counted<Count, T> field) {
        Count count = 0;
        read(count);
        if (!complete_) return;
        field.list.clear();
        const size_t wanted = static_cast<size_t>(std::max<Count>(count, 0));
        if constexpr (wire::Scalar<T>) {
            // Numbers have one width, so the list takes what is there at once, where adding them one by
            // one took most of the time of a long list.
            const size_t there = std::min(wanted, buffer_.remaining() / sizeof(wire::Bits<T>));
            field.list.resize(there);
            if constexpr (std::is_same_v<wire::Bits<T>, T>) {
                buffer_.read(std::span<T>(field.list));
            } else {
                for (T& element : field.list) read(element);
            }
            if (there < wanted) complete_ = false;
        } else {
            field.list.reserve(std::min(wanted, buffer_.remaining()));
            for (Count i = 0; i < count && complete_; ++i) read(field.list.emplace_back());
            if (!complete_) field.list.pop_back();
        }
    }

    template <class T>
    void read(std::vector<T>& list) {
        read(wire::counted<uint16_t>(list));
    }

    template <class T, class Take>
    void read(const wire::Each<T, Take>& field) {
        uint16_t count = 0;
        read(count);
        for (; count > 0 && complete_; --count) {
            T element{};
            read(element);
            if (complete_) field.take(std::move(element));
        }
    }

    /// A repeated key keeps its last value.
    template <class Key, class Value>
    void read(std::map<Key, Value>& map) {
        uint16_t count = 0;
        read(count);
        if (complete_) map.clear();
        for (; count > 0 && complete_; --count) {
            std::pair<Key, Value> entry{};
            read(entry);
            if (complete_) map[entry.first] = std::move(entry.second);
        }
    }

    template <class T, size_t N>
    void read(std::array<T, N>& elements) {
        for (T& element : elements) read(element);
    }

    template <class First, class Second>
    void read(std::pair<First, Second>& pair) {
        (*this)(pair.first, pair.second);
    }

    template <class T>
    void read(std::optional<T>& tail) {
        if (complete_ && buffer_.remaining() > 0) read(tail.emplace());
    }

    SerBuffer& buffer_;
    bool complete_ = true;
};

/// Appends fields to a buffer. It changes none of them.
class WireWriter {
public:
    static constexpr bool reading = false;

    explicit WireWriter(SerBuffer& buffer) : buffer_(buffer) {}

    template <class... Fields>
    void operator()(const Fields&... fields) {
        (write(fields), ...);
    }

private:
    template <wire::Scalar T>
    void write(T value) {
        buffer_.write(static_cast<wire::Bits<T>>(value));
    }

    void write(const std::string& text) { buffer_.Write(text); }
    void write(wire::Unused unused);

    template <Vey_ServerData T>
    void write(const T& record) {
        // The one field list serves both directions, so it cannot be const.
        const_cast<T&>(record).fields(*this);
    }

    template <class Width, class T>
    void write(wire::As<Width, T> field) {
        write(static_cast<Width>(field.value));
    }

    template <class Count, class T>
    void write(wire::Counted<Count, T> field) {
        writeList<Count>(field.list);
    }

    template <class T>
    void write(const std::vector<T>& list) {
        writeList<uint16_t>(list);
    }

    template <class Key, class Value>
    void write(const std::map<Key, Value>& map) {
        writeList<uint16_t>(map);
    }

    template <class T, size_t N>
    void write(const std::array<T, N>& elements) {
        for (const T& element : elements) write(element);
    }

    template <class First, class Second>
    void write(const std::pair<First, Second>& pair) {
        (*this)(pair.first, pair.second);
    }

    template <class T>
    void write(const std::optional<T>& tail) {
        if (tail) write(*tail);
    }

    template <class Count>
    void writeList(const auto& list) {
        if (list.size() > static_cast<size_t>(std::numeric_limits<Count>::max())) buffer_.markOverflow();
        write(static_cast<Count>(list.size()));
        for (const auto& element : list) write(element);
    }

    SerBuffer& buffer_;
};

/// Reads a record from the buffer's position; answers whether all of it was there.
template <Vey_ServerData T>
bool readFields(SerBuffer& buffer, T& record) {
    WireReader reader(buffer);
    reader(record);
    return reader.complete();
}

template <Vey_ServerData T>
void writeFields(SerBuffer& buffer, const T& record) {
    WireWriter writer(buffer);
    writer(record);
}

// The shapes that many messages have.

/// `using GerInfo = EmptyMessage<10401>;`
template <MessageId Id>
struct EmptyMessage {
    static constexpr MessageId id = Id;
    void fields(auto&) {}
};

/// `using GerSellResult = ResultMessage<10415>;`
template <MessageId Id, class Code = uint8_t>
struct ResultMessage {
    static constexpr MessageId id = Id;
    Code result{};
    void fields(auto& io) { io(result); }
};

/// A single field: `using RoleUpdateCoin = ValueMessage<10109, int32_t>;`
template <MessageId Id, class Value>
struct ValueMessage {
    static constexpr MessageId id = Id;
    Value value{};
    void fields(auto& io) { io(value); }
};

/// A request that is answered otherwise than by the reply of its id plus one alone: by a reply of another
/// id, or by one of several (`using FriendGiveAllEnergy = AnsweredBy<EmptyMessage<11747>, 11745>;`). A
/// record declares `answers` itself. So a late answer is known for one, and leaves the wait box of what the
/// player asked since.
template <class Request, MessageId... Replies>
struct AnsweredBy : Request {
    static constexpr MessageId answers[] = {Replies...};
};

/// Whether the reply answers the message under its own id.
template <class Message>
constexpr bool isAnsweredBy(MessageId reply) {
    if constexpr (requires { Message::answers; }) {
        return std::ranges::find(Message::answers, reply) != std::end(Message::answers);
    } else {
        return reply == Message::id + 1;
    }
}

/// A record sent under an id: `using GerNew = RecordMessage<10406, GerData>;`
template <MessageId Id, Vey_ServerData Record>
struct RecordMessage : Record {
    static constexpr MessageId id = Id;
};
