/*
 * Works out one property's value for a moment from keys sorted by time, and writes it to the node.
 * begin notes the node's current value, show writes only when the value differs from the last one
 * written, and restore puts the noted value back. written_ holds what the node answered after the
 * last write, which lets restore tell a change by other code from the track's own.
 */
#include "engine/layout/Track.h"

#include "engine/nodes/Sprite.h"

namespace engine {
namespace {

constexpr float opaque = 255;

// Clamps before rounding, so that a value beyond either end does not wrap around in the byte.
uint8_t toByte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.f, opaque)));
}

Point toPoint(const Track::Value& value) {
    return {value.numbers[0], value.numbers[1]};
}

}  // namespace

// Keys of equal time keep the order they were added in; from that time on, valueAt starts from the
// last of them.
void Track::addKey(Key key) {
    keys_.insert(std::ranges::upper_bound(keys_, key.time, {}, &Key::time), std::move(key));
}

void Track::begin() {
    if (!node_) return;
    // The node has no value to read for an offset or a fade, so readValue hands written_ back. It
    // must start as no offset, or as a full 255 for a fade.
    written_ = property_ == Property::fade ? Value{{opaque}} : Value{};
    initial_ = written_ = readValue();
    home_ = node_->getPosition();
    faded_.clear();
}

void Track::show(float time) {
    const Value value = valueAt(time);
    if (node_ && value != written_) writeValue(value);
}

// For an offset or a fade, readValue answers written_ itself, so the comparison does not hold the
// restoring back.
void Track::restore() {
    if (node_ && written_ != initial_ && readValue() == written_) writeValue(initial_);
}

// Needs at least one key. Before the first key the way leads from initial_ at time 0; from the
// last key on, its value holds.
Track::Value Track::valueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.end()) return keys_.back().value;

    const bool first = next == keys_.begin();
    Value value = first ? initial_ : std::prev(next)->value;
    // These two cannot be blended, so the earlier value holds until the next key's time.
    if (property_ == Property::visible || property_ == Property::frame) return value;

    const float since = first ? 0 : std::prev(next)->time;
    // Between keys of 10 at 1 s and 20 at 3 s, a time of 2 s passes 0.5 to the easing; if that
    // returns 0.5, the value is 15. The easing is the one of the key being approached.
    const float way = next->easing((time - since) / (next->time - since));
    for (size_t i = 0; i < value.numbers.size(); ++i) {
        value.numbers[i] = std::lerp(value.numbers[i], next->value.numbers[i], way);
    }
    return value;
}

Track::Value Track::readValue() const {
    const Node& node = *node_;
    const Color color = node.getColor();
    switch (property_) {
        case Property::position: return {{node.getPosition().x, node.getPosition().y}};
        case Property::scale: return {{node.getScaleX(), node.getScaleY()}};
        case Property::rotation: return {{node.getRotation()}};
        case Property::opacity: return {{float(node.getOpacity())}};
        case Property::color: return {{float(color.r), float(color.g), float(color.b)}};
        case Property::visible: return {{float(node.isVisible())}};
        case Property::frame: return {{}, static_cast<const Sprite&>(node).getFrame()};
        case Property::offset:
        case Property::fade: break;
    }
    return written_;
}

void Track::writeValue(const Value& value) {
    Node& node = *node_;
    const auto [first, second, third] = value.numbers;
    switch (property_) {
        case Property::position: node.setPosition(toPoint(value)); break;
        case Property::offset: writeOffset(toPoint(value)); break;
        case Property::scale: node.setScale(first, second); break;
        case Property::rotation: node.setRotation(first); break;
        case Property::opacity: node.setOpacity(toByte(first)); break;
        case Property::color: node.setColor({toByte(first), toByte(second), toByte(third)}); break;
        case Property::visible: node.setVisible(first != 0); break;
        case Property::frame: static_cast<Sprite&>(node).setFrame(value.frame); break;
        case Property::fade:
            noteOpacities(node);
            writeFade(node, first / opaque);
            break;
    }
    // Read back, since the node rounds colours and opacities.
    written_ = value;
    written_ = readValue();
}

// Code may move the node while it is animated; its home then moves along.
void Track::writeOffset(Point offset) {
    // With home at 100 and an offset of 10 written, the node should stand at 110. If code has put
    // it at 150, home becomes 150, and an offset of 20 then gives 170.
    const Point position = node_->getPosition();
    if (position != home_ + toPoint(written_)) home_ = position;
    node_->setPosition(home_ + offset);
}

// A pass of its own, because a control hands a new opacity on to its parts.
void Track::noteOpacities(Node& node) {
    Faded& faded = faded_[&node];
    // Only the first visit notes the opacity, since later ones would find it faded already. An
    // entry whose node is gone is filled anew, as another node may have the same address.
    if (!faded.node) faded = {&node, node.getOpacity()};
    for (const Ref<Node>& child : node.getChildren()) noteOpacities(*child);
}

void Track::writeFade(Node& node, float fraction) {
    // Scales the noted opacity, not the current one, so that frames do not compound: 200 at a
    // fraction of 0.5 is 100 however often it is written.
    node.setOpacity(toByte(faded_[&node].fullOpacity * fraction));
    for (const Ref<Node>& child : node.getChildren()) writeFade(*child, fraction);
}

}  // namespace engine
