// One message as bytes and a read position. Integers are big-endian; a text is a 16-bit byte count and
// its bytes. Features rarely touch it: they declare field lists (Wire.h).
//
// Copies share their bytes, each with a read position of its own, until one of them writes: every owner
// of a reply reads it from its start, and a reply of megabytes is not copied for each.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Common/net/ByteOrder.h"

using MessageId = uint16_t;

class SerBuffer {
public:
    SerBuffer() = default;
    explicit SerBuffer(std::vector<uint8_t> bytes)
        : bytes_(std::make_shared<std::vector<uint8_t>>(std::move(bytes))) {}

    bool operator==(const SerBuffer& other) const { return std::ranges::equal(bytes(), other.bytes()); }
    std::span<const uint8_t> bytes() const {
        return bytes_ ? std::span<const uint8_t>(*bytes_) : std::span<const uint8_t>();
    }

    /// Reserves the two bytes of a request's length.
    void WriteBegin();
    void WriteUINT8(uint8_t value) { write(value); }
    void WriteUINT16(uint16_t value) { write(value); }
    void WriteUINT32(uint32_t value) { write(value); }
    void WriteUINT64(uint64_t value) { write(value); }
    void Write(std::string_view text);
    /// Just the bytes, without a count.
    void append(std::span<const uint8_t> bytes);
    /// Stores the request's length. False when it, a text or a count did not fit its field; such a
    /// frame must not be sent.
    bool WriteEnd();
    void markOverflow() { overflow_ = true; }

    // A failed read leaves both the target and the position as they were.
    bool Read(std::span<uint8_t> target);
    bool ReadUINT8(uint8_t& target) { return read(target); }
    bool ReadUINT16(uint16_t& target) { return read(target); }
    bool ReadUINT32(uint32_t& target) { return read(target); }
    bool ReadUINT64(uint64_t& target) { return read(target); }
    /// Into the text, whose room is used again; false when the text is cut short, and the text is then as it
    /// was and the position just behind its byte count.
    bool ReadString(std::string& text);

    void SkipUINT8() { SkipBYTE(1); }
    void SkipUINT16() { SkipBYTE(2); }
    void SkipUINT32() { SkipBYTE(4); }
    void SkipUINT64() { SkipBYTE(8); }
    void SkipBYTE(size_t count) { position_ += count; }

    /// A buffer of the bytes that have not been read.
    SerBuffer rest() const;

    size_t position() const { return position_; }
    void seek(size_t position) { position_ = position; }
    size_t remaining() const { return position_ < size() ? size() - position_ : 0; }

    template <std::unsigned_integral T>
    void write(T value) {
        std::vector<uint8_t>& bytes = own();
        for (const uint8_t byte : std::bit_cast<std::array<uint8_t, sizeof(T)>>(ByteOrder::swap(value)))
            bytes.push_back(byte);
    }

    template <std::unsigned_integral T>
    bool read(T& target) {
        // Every number of a reply comes through here: the bytes are looked at once.
        const std::vector<uint8_t>* bytes = bytes_.get();
        if (!bytes || position_ > bytes->size() || bytes->size() - position_ < sizeof(T)) return false;
        T value;
        std::memcpy(&value, bytes->data() + position_, sizeof(T));
        target = ByteOrder::swap(value);
        position_ += sizeof(T);
        return true;
    }

    /// As many numbers as the targets hold, one after the other; all of them or none.
    template <std::unsigned_integral T>
    bool read(std::span<T> targets) {
        const std::vector<uint8_t>* bytes = bytes_.get();
        const size_t length = targets.size_bytes();
        if (length == 0) return true;
        if (!bytes || position_ > bytes->size() || bytes->size() - position_ < length) return false;
        std::memcpy(targets.data(), bytes->data() + position_, length);
        for (T& target : targets) target = ByteOrder::swap(target);
        position_ += length;
        return true;
    }

private:
    size_t size() const { return bytes_ ? bytes_->size() : 0; }
    /// The bytes to write to, no longer shared with any copy.
    std::vector<uint8_t>& own();

    std::shared_ptr<std::vector<uint8_t>> bytes_;
    size_t position_ = 0;
    bool overflow_ = false;
};
