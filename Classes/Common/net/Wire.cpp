#include "Common/net/Wire.h"

void WireReader::read(std::string& text) {
    if (!complete_) return;
    std::optional<std::string> arrived = buffer_.ReadString();
    complete_ = arrived.has_value();
    if (arrived) text = std::move(*arrived);
}

void WireReader::read(wire::Unused unused) {
    complete_ = complete_ && buffer_.remaining() >= unused.bytes;
    if (complete_) buffer_.SkipBYTE(unused.bytes);
}

void WireWriter::write(wire::Unused unused) {
    for (size_t i = 0; i < unused.bytes; ++i) buffer_.WriteUINT8(0);
}
