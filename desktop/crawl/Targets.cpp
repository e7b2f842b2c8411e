/*
 * Turns a node on the screen into the words by which a journey's step finds it again. Each
 * candidate name or caption is searched for on the same Screen and taken only if the search leads
 * back to the node. When none does, the node's point is written as rounded coordinates, so there
 * is an answer in every case.
 */
#include "desktop/crawl/Targets.h"

#include <optional>

#include "Game/ui/view/Zan_LayerWindow.h"
#include "desktop/crawl/OnTheScreen.h"
#include "engine/controls/TextField.h"

namespace desktop::crawl {
namespace {

/// The name, with the ordinal that finds the node by it where that is not the first ("name#2"); nothing
/// where none as far as the furthest finds it.
std::optional<std::string> byName(const Screen& screen, const std::string& name, const Node* node,
                                  int furthest) {
    // If the wanted node is the third called "ok", ordinals 1 and 2 find others and the answer is
    // "ok#3".
    for (int ordinal = 1; ordinal <= furthest; ++ordinal) {
        if (screen.find({.text = name, .ordinal = ordinal}) == node)
            return ordinal == 1 ? name : fmt::format("{}#{}", name, ordinal);
    }
    return std::nullopt;
}

}  // namespace

std::string inQuotes(std::string_view text) {
    std::string out = "\"";
    for (const char letter : text) {
        // A line break becomes a backslash and an n, so the quoted text stays on one line of the
        // record's files.
        if (letter == '"' || letter == '\\') out += '\\';
        out += letter == '\n' ? std::string("\\n") : std::string(1, letter);
    }
    return out + "\"";
}

std::string targetOf(const Screen& screen, const Tappable& control) {
    constexpr int furthest = 40;
    for (const std::string& name : {control.getSelector(), control.getLayoutName()}) {
        if (name.empty()) continue;
        if (auto named = byName(screen, name, &control, furthest)) return *named;
    }
    const std::string caption = textsIn(control);
    if (!caption.empty() && caption.find('\n') == caption.npos) {
        for (int ordinal = 1; ordinal <= furthest; ++ordinal) {
            // The search may land on a label within the control, so being inside is enough here,
            // where byName wants the node itself.
            if (!isInside(screen.find({.text = caption, .isCaption = true, .ordinal = ordinal}), &control))
                continue;
            return ordinal == 1 ? inQuotes(caption) : fmt::format("{}#{}", inQuotes(caption), ordinal);
        }
    }
    const Point point = screen.pointOf(&control);
    return fmt::format("{:.0f},{:.0f}", point.x, point.y);
}

std::string targetOfField(const Screen& screen, const engine::TextField& field) {
    constexpr int furthest = 10;
    if (const std::string& name = field.getLayoutName(); !name.empty()) {
        if (auto named = byName(screen, name, &field, furthest)) return *named;
    }
    const Point point = screen.pointOf(&field);
    return fmt::format("{:.0f},{:.0f}", point.x, point.y);
}

std::string targetOfWindow(const Screen& screen, const Zan_LayerWindow& window) {
    constexpr int furthest = 10;
    // The list grows while it is read, nearest nodes first, hence the index: push_back may move
    // the elements. A hidden node is passed over before its children are added, so nothing beneath
    // it is named.
    std::vector<const Node*> inside{&window};
    for (size_t at = 0; at < inside.size(); ++at) {
        const Node& node = *inside[at];
        if (!node.isVisible()) continue;
        if (at > 0 && !node.getLayoutName().empty() && !screen.pictureOf(&node).empty()) {
            if (auto named = byName(screen, node.getLayoutName(), &node, furthest)) return *named;
        }
        for (const Ref<Node>& child : node.getChildren()) inside.push_back(child.get());
    }
    const Point point = screen.pointOf(&window);
    return fmt::format("{:.0f},{:.0f}", point.x, point.y);
}

}  // namespace desktop::crawl
