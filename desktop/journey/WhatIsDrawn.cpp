/*
 * Walks the running scene's node tree depth first and turns it into text: a visible node that has
 * something to tell gives one line, led by its path from the scene. Digits that tell a time are
 * masked before a label's text enters its line, so lists taken at different moments can still
 * match. `difference` then compares two such lists by whole lines, whatever their order.
 */
#include "desktop/journey/WhatIsDrawn.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

#include "desktop/journey/Screen.h"
#include "engine/controls/Menu.h"
#include "engine/controls/Tappable.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"

namespace desktop {
namespace {

using engine::Node;

void describe(const Node& node, const std::string& path, const std::set<std::string>& leftOut, Boxes boxes,
              std::vector<std::string>& lines) {
    // Returning before the children are visited drops the whole subtree of a hidden or left-out
    // node.
    if (!node.isVisible() || (!leftOut.empty() && leftOut.contains(classOf(node)))) return;
    std::string line = path;
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        const engine::Color color = label->getColor();
        line += fmt::format(" \"{}\" {:02x}{:02x}{:02x}", withoutTime(label->getText()), color.r, color.g,
                            color.b);
    }
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node); sprite && sprite->getFrame())
        line += " " + sprite->getFrame()->getName();
    if (const auto* box = dynamic_cast<const engine::ColorLayer*>(&node); box && boxes == Boxes::drawn) {
        const engine::Color color = box->getColor();
        line += fmt::format(" box {:02x}{:02x}{:02x}", color.r, color.g, color.b);
    }
    if (const auto* control = dynamic_cast<const engine::Tappable*>(&node))
        line += control->isEnabled() ? " enabled" : " disabled";
    if (const auto* menu = dynamic_cast<const engine::Menu*>(&node))
        line += menu->isEnabled() ? " enabled" : " disabled";
    // A line no longer than its path has had nothing added, so a plain container is not listed,
    // though its children still are.
    if (line.size() > path.size()) lines.push_back(line);
    const std::vector<engine::Ref<Node>> children = node.getChildren();
    for (size_t index = 0; index < children.size(); ++index) {
        const Node& child = *children[index];
        const std::string& name = child.getLayoutName();
        // The index counts hidden siblings too, so hiding the first child leaves the second at
        // "/1".
        describe(child, fmt::format("{}/{}", path, name.empty() ? std::to_string(index) : name), leftOut,
                 boxes, lines);
    }
}

}  // namespace

std::string withoutTime(std::string text) {
    static const std::regex time(R"([0-9]+[天时分秒]|[0-9]+:[0-9]{2}|[0-9]+\.[0-9]+%)");
    // One match masks every digit of the text: "5 at 1:30" becomes "# at #:##", while "5" alone
    // stays. The number of digits still shows, so "9:59" and "10:00" differ.
    if (!std::regex_search(text, time)) return text;
    std::ranges::replace_if(text, [](char letter) { return letter >= '0' && letter <= '9'; }, '#');
    return text;
}

std::vector<std::string> whatIsDrawn(const std::set<std::string>& leftOut, Boxes boxes) {
    std::vector<std::string> lines;
    if (const engine::Scene* scene = engine::runningScene())
        describe(*scene, classOf(*scene), leftOut, boxes, lines);
    return lines;
}

std::string difference(const std::vector<std::string>& first, std::string_view firstName,
                       const std::vector<std::string>& second, std::string_view secondName) {
    constexpr size_t shown = 6;
    const size_t width = std::max(firstName.size(), secondName.size());
    std::string text;
    const auto onlyIn = [&](const std::vector<std::string>& some, const std::vector<std::string>& others,
                            std::string_view name) {
        size_t count = 0;
        for (const std::string& line : some) {
            // Looks for presence, not number: a line that is twice in one list and once in the
            // other is not reported.
            if (std::ranges::find(others, line) != others.end()) continue;
            // Counting goes on past the limit for the closing line: nine lines print six and "and
            // 3 more".
            if (++count <= shown) text += fmt::format("  {:<{}} {}\n", name, width, line);
        }
        if (count > shown) text += fmt::format("  {:<{}} and {} more\n", name, width, count - shown);
    };
    onlyIn(first, second, firstName);
    onlyIn(second, first, secondName);
    return text;
}

}  // namespace desktop
