/*
 * Builds and reads message bytes that copies may share. Writers go through own(), which detaches
 * the buffer first, while reads move just this copy's position. For a request, WriteBegin comes
 * first and WriteEnd last, because the length is known only then.
 */
#include "Common/net/SerBuffer.h"

#include <algorithm>

std::vector<uint8_t>& SerBuffer::own() {
    if (!bytes_) {
        bytes_ = std::make_shared<std::vector<uint8_t>>();
    } else if (bytes_.use_count() > 1) {
        // Another copy still uses these bytes, so writing happens on a duplicate.
        bytes_ = std::make_shared<std::vector<uint8_t>>(*bytes_);
    }
    return *bytes_;
}

void SerBuffer::WriteBegin() {
    // Holds the place until WriteEnd overwrites it.
    WriteUINT16(0x0100);
}

void SerBuffer::Write(std::string_view text) {
    // The cast below would wrap, turning 65537 into 1; the mark makes WriteEnd refuse the frame.
    if (text.size() > UINT16_MAX) markOverflow();
    WriteUINT16(static_cast<uint16_t>(text.size()));
    std::vector<uint8_t>& bytes = own();
    bytes.insert(bytes.end(), text.begin(), text.end());
}

void SerBuffer::append(std::span<const uint8_t> bytes) {
    std::vector<uint8_t>& mine = own();
    mine.insert(mine.end(), bytes.data(), bytes.data() + bytes.size());
}

bool SerBuffer::WriteEnd() {
    if (overflow_ || size() < sizeof(uint16_t) || size() > UINT16_MAX) return false;
    std::vector<uint8_t>& bytes = own();
    // The length counts its own two bytes: a request without fields is 5 bytes long and starts
    // with 00 05.
    const uint16_t length = ByteOrder::SwapInt16(static_cast<uint16_t>(bytes.size()));
    std::memcpy(bytes.data(), &length, sizeof length);
    return true;
}

bool SerBuffer::Read(std::span<uint8_t> target) {
    if (remaining() < target.size()) return false;
    std::ranges::copy(bytes().last(remaining()).first(target.size()), target.begin());
    position_ += target.size();
    return true;
}

bool SerBuffer::ReadString(std::string& text) {
    uint16_t length = 0;
    if (!ReadUINT16(length) || remaining() < length) return false;
    // The successful read of the count proves that bytes_ is not null.
    text.assign(reinterpret_cast<const char*>(bytes_->data() + position_), length);
    position_ += length;
    return true;
}

SerBuffer SerBuffer::rest() const {
    SerBuffer unread;
    unread.append(bytes().last(remaining()));
    return unread;
}
