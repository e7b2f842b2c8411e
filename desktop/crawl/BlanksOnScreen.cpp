#include "desktop/crawl/BlanksOnScreen.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "Game/ui/view/Zan_LayerWindow.h"
#include "desktop/journey/Screen.h"
#include "engine/controls/TableView.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"

namespace desktop {
namespace {

using engine::Label;
using engine::Node;
using engine::ScrollView;

/// Words of a line that says that a list has nothing yet, as its window's "暂无战报".
constexpr std::string_view sayNothing[] = {"暂无", "还没有", "没有", "尚无", "尚未", "无人"};

bool isBlank(std::string_view text) {
    return std::ranges::all_of(text, [](char letter) { return letter == ' ' || letter == '\n'; });
}

/// Its own opacity and that of every node that holds it let something through.
bool isSeen(const Node& node) {
    for (const Node* at = &node; at; at = at->getParent()) {
        if (at->getOpacity() == 0) return false;
    }
    return true;
}

std::string windowOf(const Node& node) {
    const auto* window = dynamic_cast<const Zan_LayerWindow*>(&node);
    if (!window) window = node.findAncestor<Zan_LayerWindow>();
    std::string name = window ? classOf(*window) : classOf(*engine::runningScene());
    constexpr std::string_view anonymous = "(anonymous namespace)::";
    for (size_t at; (at = name.find(anonymous)) != std::string::npos;) name.erase(at, anonymous.size());
    return name;
}

std::string nameOf(const Node& node) {
    if (!node.getLayoutName().empty()) return node.getLayoutName();
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return fmt::format("\"{}\"", label->getFirstText());
    // A list that the code makes is named by the node of the layout that holds it.
    for (const Node* holder = node.getParent(); holder; holder = holder->getParent()) {
        if (!holder->getLayoutName().empty())
            return fmt::format("{} in {}", classOf(node), holder->getLayoutName());
    }
    return classOf(node);
}

/// A table that counted no cells. A plain scrolling view that holds nothing is no list but a surface for the
/// finger, as the homeland's field, whose pages are drawn beside it and turned by it.
bool isEmptyList(const ScrollView& list) {
    const auto* table = dynamic_cast<const engine::TableView*>(&list);
    return table && table->getCount() == 0;
}

}  // namespace

std::vector<std::string> blanksOnScreen() {
    std::vector<std::string> found;
    if (!engine::runningScene()) return found;
    const Screen screen;
    const std::vector<Node*> shown = screen.shown();
    // The texts that each window shows.
    std::map<const Node*, std::string> textsOf;
    for (const Node* node : shown) {
        const auto* label = dynamic_cast<const Label*>(node);
        if (!label || !isSeen(*label) || !screen.standsAt(label)) continue;
        const auto* window = label->findAncestor<Zan_LayerWindow>();
        textsOf[window] += label->getText();
    }
    std::set<std::string> seen;
    const auto note = [&](std::string line) {
        if (seen.insert(line).second) found.push_back(std::move(line));
    };
    for (const Node* node : shown) {
        // A caption that was made with a text and shows none now: the code took the layout's text away and
        // put nothing in its place. A caption that its layout leaves empty is the code's to fill, or stays so
        // by design (a count shown only where there is one), and says nothing here.
        if (const auto* label = dynamic_cast<const Label*>(node)) {
            const std::optional<engine::Point> at = screen.standsAt(label);
            if (!isBlank(label->getText()) || isBlank(label->getFirstText()) || !at || !isSeen(*label) ||
                screen.isCoveredAt(label, *at))
                continue;
            note(fmt::format("blank label: {} {}", windowOf(*label), nameOf(*label)));
            continue;
        }
        // A list on the screen with nothing in it, where its window shows no line that says so.
        const auto* list = dynamic_cast<const ScrollView*>(node);
        if (!list || !isSeen(*list) || !isEmptyList(*list)) continue;
        const engine::Rect area = list->getWorldBounds();
        const std::optional<engine::Point> at = screen.standsAt(list);
        if (area.empty() || !at || screen.isCoveredAt(list, *at)) continue;
        // Another list in its place with rows is what the player sees there, as the mail's reports over its
        // plain list.
        const bool otherListThere = std::ranges::any_of(shown, [&](const Node* other) {
            const auto* table = dynamic_cast<const engine::TableView*>(other);
            return table && table != list && table->getCount() > 0 && table->getWorldBounds().contains(*at);
        });
        if (otherListThere) continue;
        const std::string& texts = textsOf[list->findAncestor<Zan_LayerWindow>()];
        if (std::ranges::any_of(
                sayNothing, [&](std::string_view words) { return texts.find(words) != std::string::npos; }))
            continue;
        note(fmt::format("empty box: {} {}", windowOf(*list), nameOf(*list)));
    }
    return found;
}

}  // namespace desktop
