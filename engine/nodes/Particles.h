// A small particle emitter. It emits from the moment it enters, and its particles move with it.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

struct ParticleSettings {
    static constexpr float endless = -1;

    /// Without a picture, particles are squares.
    Ref<SpriteFrame> frame;
    /// How many live at once; they are emitted evenly over `life`, or over a shorter `duration`.
    int count = 24;
    /// Seconds of emission.
    float duration = endless;
    /// Seconds that a particle lives.
    float life = 1;
    /// Degrees anticlockwise from the right; particles leave up to `spread` to either side of it.
    float angle = 90;
    float spread = 180;
    float speed = 60;
    Point gravity;
    /// Particles are born anywhere in a box of this size around the node's origin.
    Size area;
    float startSize = 24;
    float endSize = 8;
    /// Each particle's life, speed and size differ by up to this fraction.
    float variance = 0.3f;
    Color startColor;
    Color endColor;
    Blend blend = Blend::additive;
};

class Particles : public Node {
public:
    explicit Particles(ParticleSettings settings = {});

    const ParticleSettings& getSettings() const { return settings_; }
    void setSettings(ParticleSettings settings);
    float getAngle() const { return settings_.angle; }
    /// Of the particles emitted from now on.
    void setAngle(float degrees) { settings_.angle = degrees; }

    /// Ends the emission; the particles in flight live on.
    void stop() { active_ = false; }
    /// Drops every particle and emits from the beginning.
    void restart();
    /// Whether it still emits: not once it is stopped or its duration is over.
    bool isActive() const { return active_; }
    bool isFinite() const { return settings_.duration >= 0; }
    int particleCount() const { return int(particles_.size()); }

    void onEnter() override;

protected:
    void draw(Renderer& renderer, const Transform& world) override;
    /// Where the live particles lie, each as large as it is drawn now; they fly wherever their speed and
    /// gravity take them, so this follows them frame by frame.
    Rect drawnArea(const Rect& children) const override;
    /// A particle's opacity is its own mixed with the particle's fading, which may come to none.
    bool recoloursInPlace() const override { return false; }

private:
    struct Particle {
        Point position;
        Point velocity;
        float age = 0;
        float life = 0;
        float scale = 1;
    };

    void advance(float seconds);
    void emit(float seconds);
    Particle spawn() const;
    /// The side of the particle's square as it is drawn now, about its position.
    float sideOf(const Particle& particle) const;

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    /// Particles due but not yet emitted.
    float owed_ = 0;
    bool active_ = true;
};

}  // namespace engine
