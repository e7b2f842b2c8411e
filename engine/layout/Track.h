// The keys of one property of one node, and the timeline that a set of such tracks makes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Track {
public:
    enum class Property { position, offset, scale, rotation, opacity, fade, color, visible, frame };

    /// Maps the part of the time that has passed to the part of the way.
    using Easing = float (*)(float);

    struct Value {
        std::array<float, 3> numbers{};
        Ref<SpriteFrame> frame;

        bool operator==(const Value& other) const {
            return numbers == other.numbers && frame.get() == other.frame.get();
        }
    };

    struct Key {
        float time;
        Value value;
        Easing easing;
    };

    /// Only a sprite can have a frame track.
    Track(Node* node, Property property) : node_(node), property_(property) {}

    bool animates(const Node* node, Property property) const {
        return node_ == node && property_ == property;
    }
    void addKey(Key key);

    /// Notes the node's value as the one to start from and to come back to.
    void begin();
    void show(float time);
    /// Puts that value back, unless other code has set the property since.
    void restore();

private:
    struct Faded {
        Weak<Node> node;
        uint8_t fullOpacity = 0;
    };

    Value valueAt(float time) const;
    Value readValue() const;
    void writeValue(const Value& value);
    void writeOffset(Point offset);
    void noteOpacities(Node& node);
    void writeFade(Node& node, float fraction);

    Weak<Node> node_;
    Property property_;
    std::vector<Key> keys_;
    Value initial_;
    Value written_;
    /// Where an offset is measured from.
    Point home_;
    std::unordered_map<const Node*, Faded> faded_;
};

struct Timeline {
    std::string name;
    float length = 0;
    /// The timeline that follows: itself for a loop, empty for none.
    std::string next;
    std::vector<Track> tracks;
};

}  // namespace engine
