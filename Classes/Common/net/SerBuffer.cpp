#include "Common/net/SerBuffer.h"

#include <algorithm>

void SerBuffer::WriteBegin() {
    WriteUINT16(0x0100);
}

void SerBuffer::Write(std::string_view text) {
    if (text.size() > UINT16_MAX) markOverflow();
    WriteUINT16(static_cast<uint16_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void SerBuffer::append(std::span<const uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.data(), bytes.data() + bytes.size());
}

bool SerBuffer::WriteEnd() {
    if (overflow_ || bytes_.size() < sizeof(uint16_t) || bytes_.size() > UINT16_MAX) return false;
    const uint16_t length = ByteOrder::SwapInt16(static_cast<uint16_t>(bytes_.size()));
    std::memcpy(bytes_.data(), &length, sizeof length);
    return true;
}

bool SerBuffer::Read(std::span<uint8_t> target) {
    if (remaining() < target.size()) return false;
    std::ranges::copy(bytes().last(remaining()).first(target.size()), target.begin());
    position_ += target.size();
    return true;
}

std::optional<std::string> SerBuffer::ReadString() {
    uint16_t length = 0;
    if (!ReadUINT16(length) || remaining() < length) return {};
    std::string text(reinterpret_cast<const char*>(bytes_.data() + position_), length);
    position_ += length;
    return text;
}

SerBuffer SerBuffer::rest() const {
    SerBuffer unread;
    unread.append(bytes().last(remaining()));
    return unread;
}
