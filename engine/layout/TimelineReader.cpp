/*
 * Turns the timeline elements of a layout file into tracks of timed values on the nodes of its
 * boxes. For each key, readTargets looks up the nodes by name or id in the box tree, and addKey
 * then adds one value per attribute and node to the matching track. The boxes must already hold
 * their nodes, as the tracks are bound to them directly. autoplayName works on the elements alone
 * and tells which timeline starts by itself. Unknown attributes, names and values stop with an
 * error at their place.
 */
#include "engine/layout/TimelineReader.h"

#include <numbers>

#include "engine/layout/Track.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace engine::layout {
namespace {

using Property = Track::Property;

// The attributes that a key may animate; addKey refuses names that are not listed. A new property
// needs its case in readValue too.
constexpr std::pair<std::string_view, Property> properties[] = {
    {"pos", Property::position},      {"offset", Property::offset},   {"scale", Property::scale},
    {"rotation", Property::rotation}, {"opacity", Property::opacity}, {"fade", Property::fade},
    {"color", Property::color},       {"visible", Property::visible}, {"frame", Property::frame},
};

struct Target {
    Node* node;
    // The area of the box around the node, against which its positions and offsets are worked out.
    Size parentArea;
};

// Runs from 0 to 1 but passes the goal on the way: t = 0.5 gives 1 + 0.25 * 0.35, about 1.09.
float overshoot(float t) {
    constexpr float pull = 1.7f;
    return 1 + (t - 1) * (t - 1) * ((pull + 1) * (t - 1) + pull);
}

/// Swings about the goal, less each time; `turns` ends in a quarter or three quarters.
float swing(float t, float turns) {
    // Starts at 1 and fades to 0 at t = 1. Subtracted from 1 it passes the goal on both sides, as
    // in "elastic"; "bounce" takes the absolute value and so stays below the goal. With 1.25
    // turns, t = 0.4 is half a turn and swings to -0.36, which "bounce" makes 0.64.
    return (1 - t) * (1 - t) * std::cos(t * turns * 2 * std::numbers::pi_v<float>);
}

Track::Easing readEasing(const Element& key) {
    const Track::Easing linear = [](float t) { return t; };
    return choose<Track::Easing>(key, "ease", linear,
                                 {{"linear", linear},
                                  {"in", [](float t) { return t * t; }},
                                  {"out", [](float t) { return t * (2 - t); }},
                                  {"inOut", [](float t) { return t * t * (3 - 2 * t); }},
                                  {"back", overshoot},
                                  {"bounce", [](float t) { return 1 - std::abs(swing(t, 1.25f)); }},
                                  {"elastic", [](float t) { return 1 - swing(t, 2.75f); }},
                                  {"step", [](float) { return 0.f; }}});
}

// Read for each target and not once per key, since one length can mean different points under
// parents of different size.
Track::Value readValue(Property property, const Attribute& attribute, const Target& target) {
    switch (property) {
        case Property::position:
        case Property::offset: {
            const auto [x, y] = parse<LengthPair>(attribute);
            return {{x.within(target.parentArea.width), y.within(target.parentArea.height)}};
        }
        case Property::scale: {
            const Point scale = parse<Point>(attribute);
            return {{scale.x, scale.y}};
        }
        case Property::color: {
            const Color color = parse<Color>(attribute);
            return {{float(color.r), float(color.g), float(color.b)}};
        }
        case Property::rotation: return {{parse<float>(attribute)}};
        case Property::opacity:
        case Property::fade: return {{float(parse<uint8_t>(attribute))}};
        // Stored as 1 or 0, because a track's values are numbers, apart from pictures.
        case Property::visible: return {{float(parse<bool>(attribute))}};
        // A frame has no numbers; it leaves the switch to be checked and looked up below.
        case Property::frame: break;
    }
    if (!dynamic_cast<Sprite*>(target.node)) attribute.place.fail("only a sprite has a frame to change");
    return {{}, findPicture(attribute.value)};
}

bool isCalled(const Box& box, std::string_view name) {
    return box.element && ((*box.element)["name"] == name || (*box.element)["id"] == name);
}

/// Finds the roots of included files, but nothing inside them.
void findTargets(const Box& parent, std::string_view name, std::vector<Target>& found) {
    for (const Box& child : parent.children) {
        if (isCalled(child, name)) found.push_back({child.node, {parent.area(across), parent.area(down)}});
        // The child itself was tested before this, so the root of an included file is found
        // although its inside is skipped.
        if (child.element && !child.element->isFileRoot) findTargets(child, name, found);
    }
}

std::vector<Target> readTargets(const Element& key, const Box& root, Size parentArea) {
    // A key without a node attribute animates the root.
    if (!key.has("node")) return {{root.node, parentArea}};
    std::vector<Target> targets;
    for (const std::string_view name : words(key["node"])) {
        const size_t before = targets.size();
        // findTargets looks only at children, so the root has to be tested here.
        if (isCalled(root, name)) targets.push_back({root.node, parentArea});
        findTargets(root, name, targets);
        // Compared for each name, so one misspelt name fails even if the others find their nodes.
        // A name that several nodes share takes them all.
        if (targets.size() == before) key.place.fail("no node has the name or id {}", name);
    }
    return targets;
}

// The reference points into the vector of tracks and holds only until another track is added, so
// use it at once, as addKey does.
Track& trackFor(Timeline& timeline, Node* node, Property property) {
    for (Track& track : timeline.tracks) {
        if (track.animates(node, property)) return track;
    }
    return timeline.tracks.emplace_back(node, property);
}

float readSeconds(const Element& element, Key name, float fallback) {
    const float seconds = read(element, name, fallback);
    if (seconds < 0) element.require(name).reject("seconds from 0 up");
    return seconds;
}

void addKey(Timeline& timeline, const Element& key, const std::vector<Target>& targets) {
    const float time = readSeconds(key, "at", 0);
    const Track::Easing easing = readEasing(key);
    // Keys at 0, 0.5 and 2 give a length of 2, unless readTimeline finds an explicit length.
    timeline.length = std::max(timeline.length, time);
    for (const Attribute& attribute : key.attributes) {
        if (attribute.name == "node" || attribute.name == "at" || attribute.name == "ease") continue;
        const auto* entry =
            std::ranges::find(properties, attribute.name, [](auto& each) { return each.first; });
        if (entry == std::end(properties)) attribute.place.fail("<key> has no attribute {}", attribute.name);
        // Two attributes for two nodes make four entries, all with the same time and easing.
        for (const Target& target : targets) {
            trackFor(timeline, target.node, entry->second)
                .addKey({time, readValue(entry->second, attribute, target), easing});
        }
    }
}

// A timeline without a name goes by the default name, also when others refer to it through next.
std::string nameOf(const Element& timeline) {
    return timeline.has("name") ? timeline["name"] : std::string(Timelines::defaultName);
}

bool defines(const Element& root, std::string_view name) {
    return std::ranges::count(root.timelines, name, nameOf) > 0;
}

Timeline readTimeline(const Element& element, const Box& root, Size parentArea) {
    for (const Attribute& attribute : element.attributes) {
        if (std::ranges::count(words("name length loop next autoplay"), attribute.name)) continue;
        attribute.place.fail("<timeline> has no attribute {}", attribute.name);
    }
    Timeline timeline{nameOf(element)};
    for (const Element& key : element.children) addKey(timeline, key, readTargets(key, root, parentArea));
    // Comes after the keys, whose latest time is the fallback; a length in the file replaces it,
    // even a shorter one.
    timeline.length = readSeconds(element, "length", timeline.length);
    // Looping means being followed by itself, so loop takes precedence over next.
    timeline.next = read(element, "loop", false) ? timeline.name : element["next"];
    // A looping timeline passes, being defined here itself, so only a wrong next is rejected.
    if (!timeline.next.empty() && !defines(*root.element, timeline.next)) {
        element.require("next").reject("a timeline of this file");
    }
    return timeline;
}

}  // namespace

// Of two timelines with one name the first is played: a file's own comes before its component's.
Ref<Timelines> readTimelines(const Box& root, Size parentArea) {
    std::vector<Timeline> timelines;
    for (const Element& element : root.element->timelines) {
        timelines.push_back(readTimeline(element, root, parentArea));
    }
    return make<Timelines>(root.node, std::move(timelines));
}

std::string autoplayName(const Element& root) {
    std::string name;
    // Goes backwards so that the first timeline in the file that plays by itself is written last
    // and wins. The one with the default name does so unless autoplay says no.
    for (auto timeline = root.timelines.rbegin(); timeline != root.timelines.rend(); ++timeline) {
        if (read(*timeline, "autoplay", nameOf(*timeline) == Timelines::defaultName)) {
            name = nameOf(*timeline);
        } else if (name == nameOf(*timeline)) {
            // Of two timelines with one name the earlier is played, so its refusal also cancels
            // the later one: "x" with autoplay="false" before "x" with autoplay="true" leaves no
            // name.
            name.clear();
        }
    }
    return name;
}

}  // namespace engine::layout
