/*
 * Simulates and draws short-lived squares, frame by frame. A timer started on entering moves and
 * ages the living ones, drops those whose life is over and then emits new ones, so that freed
 * places can be filled in the same frame. A particle keeps its own velocity, life and scale from
 * birth, while gravity, sizes and colours are read from the current settings, so a change to those
 * shows on particles already in flight.
 */
#include "engine/nodes/Particles.h"

#include <cmath>
#include <numbers>
#include <random>

namespace engine {
namespace {

constexpr int maxCount = 2000;
constexpr float shortestLife = 0.01f;
/// The last part of its life, over which a particle fades out.
constexpr float fadingShare = 0.5f;

/// From -limit to limit. Sparkles have numbers of their own, so as not to disturb a seeded game.
float scatter(float limit) {
    static std::minstd_rand numbers;
    return std::uniform_real_distribution<float>(-1, 1)(numbers) * limit;
}

Color blend(Color from, Color to, float progress) {
    const auto channel = [progress](float a, float b) { return uint8_t(std::lerp(a, b, progress)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

}  // namespace

Particles::Particles(ParticleSettings settings) {
    setSettings(std::move(settings));
}

void Particles::setSettings(ParticleSettings settings) {
    settings_ = std::move(settings);
    // A negative count becomes 0 here, before it reaches reserve, which takes an unsigned size.
    settings_.count = std::clamp(settings_.count, 0, maxCount);
    markChanged();
    drawnExtentChanged();
    // Kept above zero because ages are divided by lives, and because emit clamps with the life as
    // its upper bound, which must not fall below shortestLife.
    settings_.life = std::max(shortestLife, settings_.life);
    particles_.reserve(settings_.count);
}

void Particles::restart() {
    particles_.clear();
    markChanged();
    drawnExtentChanged();
    elapsed_ = 0;
    owed_ = 0;
    active_ = true;
}

void Particles::onEnter() {
    Node::onEnter();
    timers().everyFrame("particles", [this](float seconds) { advance(seconds); });
}

void Particles::advance(float seconds) {
    if (particles_.empty() && !active_) return;
    markChanged();
    drawnExtentChanged();
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity + settings_.gravity * seconds;
        particle.position = particle.position + particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (active_) emit(seconds);
}

Rect Particles::drawnArea(const Rect& children) const {
    Rect area = Node::drawnArea(children);
    for (const Particle& particle : particles_) {
        // A variance above 1 can turn the side negative, hence the absolute value.
        const float half = std::abs(sideOf(particle)) / 2;
        area = area.united({particle.position - Point{half, half}, Size{2 * half, 2 * half}});
    }
    return area;
}

void Particles::emit(float seconds) {
    const float period =
        isFinite() ? std::clamp(settings_.duration, shortestLife, settings_.life) : settings_.life;
    // The default 24 particles over 1 second owe 0.4 in a frame of 1/60 second, so one leaves
    // every two or three frames. The cap at the count bounds the loop after a long frame.
    owed_ = std::min(owed_ + settings_.count * seconds / period, float(settings_.count));
    for (; owed_ >= 1; --owed_) {
        // What falls due while the count is full is dropped, not put off.
        if (particleCount() < settings_.count) particles_.push_back(spawn());
    }
    elapsed_ += seconds;
    if (isFinite() && elapsed_ >= settings_.duration) stop();
}

Particles::Particle Particles::spawn() const {
    const auto varied = [this](float value) { return value * (1 + scatter(settings_.variance)); };
    const float radians = (settings_.angle + scatter(settings_.spread)) * std::numbers::pi_v<float> / 180;
    return {.position = {scatter(settings_.area.width / 2), scatter(settings_.area.height / 2)},
            .velocity = Point{std::cos(radians), std::sin(radians)} * varied(settings_.speed),
            .life = std::max(shortestLife, varied(settings_.life)),
            .scale = varied(1)};
}

float Particles::sideOf(const Particle& particle) const {
    return std::lerp(settings_.startSize, settings_.endSize, particle.age / particle.life) * particle.scale;
}

void Particles::draw(Renderer& renderer, const Transform& world) {
    if (!renderer.isDrawing()) return;
    const SpriteFrame* frame = settings_.frame;
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        const float side = sideOf(particle);
        const Size size{side, side};
        // Full for the first half of the life, then falling evenly: at progress 0.75 the factor is
        // 0.25 / 0.5, half the node's opacity.
        const auto opacity = uint8_t(getOpacity() * std::min(1.f, (1 - progress) / fadingShare));
        renderer.drawQuad(
            frame ? frame->getTexture() : nullptr, world, {particle.position - size.center(), size},
            frame ? frame->texels() : TexelBox(),
            {blend(settings_.startColor, settings_.endColor, progress), opacity, settings_.blend});
    }
}

}  // namespace engine
