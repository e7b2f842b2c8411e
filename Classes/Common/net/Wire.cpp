#include "Common/net/Wire.h"

void WireReader::read(std::string& text) {
    // Read in place: a text made and then moved in was most of the time of a long list of names.
    complete_ = complete_ && buffer_.ReadString(text);
}

void WireReader::read(wire::Unused unused) {
    complete_ = complete_ && buffer_.remaining() >= unused.bytes;
    if (complete_) buffer_.SkipBYTE(unused.bytes);
}

void WireWriter::write(wire::Unused unused) {
    for (size_t i = 0; i < unused.bytes; ++i) buffer_.WriteUINT8(0);
}
