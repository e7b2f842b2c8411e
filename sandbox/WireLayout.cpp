#include "sandbox/WireLayout.h"

namespace sandbox {
namespace {

struct Written {
    std::vector<uint8_t> bytes;
    WireLayout layout;
};

/// Every handler runs on the thread that serves the sandbox, and so does whatever looks at what it wrote.
struct Kept {
    bool on = false;
    std::map<MessageId, Written> last;
};

Kept& kept() {
    static Kept instance;
    return instance;
}

}  // namespace

void WrittenLayouts::keep(bool on) {
    kept().on = on;
    kept().last.clear();
}

bool WrittenLayouts::isKept() {
    return kept().on;
}

void WrittenLayouts::note(MessageId id, std::span<const uint8_t> bytes, WireLayout layout) {
    kept().last[id] = {{bytes.begin(), bytes.end()}, std::move(layout)};
}

std::optional<WireLayout> WrittenLayouts::of(MessageId id, std::span<const uint8_t> bytes) {
    const auto found = kept().last.find(id);
    if (found == kept().last.end() || !std::ranges::equal(found->second.bytes, bytes)) return std::nullopt;
    return found->second.layout;
}

}  // namespace sandbox
