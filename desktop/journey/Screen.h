// What a player would see of the running scene at one moment.
#pragma once

#include <optional>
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
    /// The enabled controls that listen for touches and do something, but for those behind a pop-up's
    /// shield.
    std::vector<engine::Tappable*> controls() const;
    /// The shown nodes that are on the screen, the frontmost first.
    std::vector<engine::Node*> frontFirst() const;

    /// Of several that fit, those in front of a pop-up's shield win, then whole captions, then controls;
    /// the ordinal counts the winners in reading order. With a row caption, only those count that share
    /// the deepest holder with it. Null when there are too few.
    engine::Node* find(const Target& target) const;
    /// Where on the screen its pictures and captions are drawn, but for those of the controls inside it. For
    /// an unseen touch area, the picture that it stands over. Empty where nothing is drawn for it.
    engine::Rect pictureOf(const engine::Node* node) const;
    /// Whether all that it and the nodes inside it draw lies inside the screen and every view that clips it.
    bool showsWhole(const engine::Node* node) const;
    /// The middle of what is drawn for it, where a player touches it; the middle of its area where nothing
    /// is.
    engine::Point pointOf(const engine::Node* node) const;
    /// Whether a pop-up's shield, or a box that takes every touch, is drawn over the middle of it.
    bool isCovered(const engine::Node* node) const;
    /// The same at a point of it.
    bool isCoveredAt(const engine::Node* node, engine::Point at) const;
    /// Every shown node in drawing order, even one that draws nothing or is clipped away.
    std::vector<engine::Node*> shown() const;
    /// Where it stands, for one that may draw nothing (an empty caption has no size): the middle of its area,
    /// where that lies inside the screen and every view that clips it.
    std::optional<engine::Point> standsAt(const engine::Node* node) const;
    /// How bright its picture is drawn, against how bright it is drawn alone, at nine points across it (a
    /// single one may be as dark as the shade itself). Empty where nothing is drawn for it, or where the
    /// machine cannot draw.
    std::optional<float> brightnessOf(const engine::Node* node) const;
    /// A pop-up's shade lets through less than this share of the light.
    static constexpr float dimmed = 0.8f;
    /// Why the finger that is now down at the point has not reached the node; empty when it has.
    std::string whyUnreached(const engine::Node* node, engine::Point finger) const;

private:
    struct Item {
        engine::Ref<engine::Node> node;
        /// Empty for a node that is clipped away or off the screen.
        engine::Rect area;
        /// The screen, as far as the views that hold it clip it.
        engine::Rect clip;
        std::string text;
    };

    void collect(engine::Node& node, engine::Rect clip);
    std::vector<Item>::const_iterator placeOf(const engine::Node* node) const;

    /// The shown nodes, each before its children and behind what is drawn over it.
    std::vector<Item> items_;
};

}  // namespace desktop
