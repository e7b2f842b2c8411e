// What a player would see of the running scene at one moment.
#pragma once

#include <vector>

#include "desktop/journey/Line.h"
#include "engine/controls/Tappable.h"

namespace desktop {

std::string classOf(const engine::Node& node);

class Screen {
public:
    Screen();

    /// In drawing order. A rich text counts as one.
    std::vector<std::string> texts() const;
    /// Whether a text contains it.
    bool showsText(std::string_view part) const;
    /// The classes of the shown game windows.
    std::vector<std::string> windows() const;
    bool showsWindow(std::string_view className) const;
    /// The enabled controls that do something, but for those behind a pop-up's shield.
    std::vector<engine::Tappable*> controls() const;
    /// The shown nodes that are on the screen, the frontmost first.
    std::vector<engine::Node*> frontFirst() const;

    /// Of several that fit, those in front of a pop-up's shield win, then whole captions, then controls;
    /// the ordinal counts the winners in reading order. With a row caption, only those count that share
    /// the deepest holder with it. Null when there are too few.
    engine::Node* find(const Target& target) const;
    /// The middle of the part of it that is on the screen.
    engine::Point pointOf(const engine::Node* node) const;
    /// Why the finger that is now down on the node has not reached it; empty when it has.
    std::string whyUnreached(engine::Node* node) const;

private:
    struct Item {
        engine::Ref<engine::Node> node;
        /// Empty for a node that is clipped away or off the screen.
        engine::Rect area;
        std::string text;
    };

    void collect(engine::Node& node, engine::Rect clip);
    std::vector<Item>::const_iterator placeOf(const engine::Node* node) const;

    /// The shown nodes, each before its children and behind what is drawn over it.
    std::vector<Item> items_;
};

}  // namespace desktop
