#include "engine/scene/Director.h"

#include <atomic>
#include <limits>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Memory.h"
#include "engine/render/Renderer.h"
#include "engine/scene/NextFrame.h"
#include "engine/scene/SceneStack.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {
namespace {

constexpr Size defaultSize{640, 960};

class PostedWork {
public:
    void add(std::function<void()> work) {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }

    std::vector<std::function<void()>> take() {
        const std::lock_guard lock(mutex_);
        return std::exchange(queue_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

PostedWork& postedWork() {
    // Never destroyed: other threads may still post at process exit.
    static auto* work = new PostedWork;
    return *work;
}

constexpr float never = std::numeric_limits<float>::infinity();

struct Waking {
    std::atomic<bool> woken = false;
    std::mutex mutex;
    std::function<void()> hook;
};

Waking& waking() {
    // Never destroyed, as the posted work.
    static auto* waking = new Waking;
    return *waking;
}

/// Render thread.
struct Due {
    /// The soonest that was asked since the end of the last frame.
    float asked = never;
    /// As the last frame left things.
    float next = 0;
};

Due& due() {
    // Never destroyed: what ends at process exit may still ask.
    static auto* due = new Due;
    return *due;
}

/// After a frame in which nothing ran or changed: the earliest timer, or what was asked.
float dueAfterStillFrame(float timeScale) {
    const std::optional<double> timer = scheduler().secondsToNextTimer();
    if (!timer || timeScale <= 0) return due().asked;
    return std::min(due().asked, static_cast<float>(*timer / timeScale));
}

}  // namespace

struct Director::State {
    SceneStack scenes;
    Size surface = defaultSize;
    Size design = defaultSize;
    float timeScale = 1;
    float frameSeconds = 0;
    bool stopped = false;
    bool drawsOnlyChanges = false;
    bool drewNewFrame = false;

    float pixelsPerPoint() const {
        return std::min(surface.width / design.width, surface.height / design.height);
    }
    bool takesInput() const { return !stopped && !scenes.isSliding(); }
};

Director::Director() : state_(std::make_unique<State>()) {}

Director::~Director() = default;

void Director::runScene(Ref<Scene> scene) {
    if (!verify(scene, "no scene to run")) return;
    state_->scenes.popTo(0);
    state_->scenes.push(std::move(scene));
}

void Director::pushScene(Ref<Scene> scene) {
    if (verify(scene, "no scene to push")) state_->scenes.push(std::move(scene));
}

void Director::popScene() {
    if (state_->scenes.size() > 1) state_->scenes.popTo(state_->scenes.size() - 1);
}

void Director::popToRootScene() {
    state_->scenes.popTo(1);
}

void Director::replaceScene(Ref<Scene> scene, float slideSeconds) {
    if (verify(scene, "no scene to change to")) state_->scenes.replaceTop(std::move(scene), slideSeconds);
}

Scene* Director::getRunningScene() const {
    return state_->scenes.running();
}

Scene* Director::getSceneToRun() const {
    return state_->scenes.top();
}

void Director::setSurfaceSize(Size pixels) {
    if (!Rect{{}, pixels}.empty()) state_->surface = pixels;  // A minimised window has no size.
}

Size Director::getSurfaceSize() const {
    return state_->surface;
}

void Director::setDesignSize(Size size) {
    if (verify(!Rect{{}, size}.empty(), "the design size is empty")) state_->design = size;
}

Size Director::getDesignSize() const {
    return state_->design;
}

Rect Director::getViewport() const {
    const Size size = state_->design * state_->pixelsPerPoint();
    return {state_->surface.center() - size.center(), size};
}

Point Director::surfaceToWorld(Point pixel) const {
    const Point fromBottom{pixel.x, state_->surface.height - pixel.y};
    return (fromBottom - getViewport().origin) * (1 / state_->pixelsPerPoint());
}

Point Director::worldToSurface(Point world) const {
    const Point fromBottom = world * state_->pixelsPerPoint() + getViewport().origin;
    return {fromBottom.x, state_->surface.height - fromBottom.y};
}

void Director::runFrame(float seconds) {
    state_->drewNewFrame = false;
    // Before the posted work is taken: whatever comes after it wakes the host for the next frame.
    waking().woken = false;
    if (state_->stopped) {
        due().next = never;
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    state_->frameSeconds = std::max(0.f, seconds);
    const std::vector<std::function<void()>> posted = postedWork().take();
    for (const auto& work : posted) work();

    const float scaled = state_->frameSeconds * state_->timeScale;
    state_->scenes.update(scaled);
    scheduler().tick(scaled);

    // Whatever the frame's work changed has marked its node by now, and the drawing marks nothing of its
    // own but what it draws again next time; so a tree unmarked, or marked only beneath what hides it, would
    // be drawn as it was.
    const Rect viewport = getViewport();
    Scene* running = state_->scenes.isSliding() ? nullptr : state_->scenes.running();
    // What lies beneath what hides it is looked for only where that spares drawing the frame.
    const bool repeats =
        running && running->wouldShowKeptFrameAgain(renderer(), state_->surface, viewport, state_->design,
                                                    state_->drawsOnlyChanges);
    if (!(repeats && state_->drawsOnlyChanges)) {
        renderer().beginFrame(state_->surface, viewport, state_->design);
        state_->scenes.visit(renderer());
        renderer().endFrame();
    }
    state_->drewNewFrame = !repeats;
    releaseKeptObjects();
    // A frame follows every frame in which something ran or changed, so that what watches every frame sees
    // it.
    const SceneStack& scenes = state_->scenes;
    const bool follows = !posted.empty() || !repeats || scheduler().calledInLastTick() ||
                         touchDispatcher().holdsAnyTouch() || scenes.isSliding() ||
                         scenes.top() != scenes.running();
    due().next = follows ? 0 : dueAfterStillFrame(state_->timeScale);
    due().asked = never;
    trimHeapIfQuiet(std::chrono::steady_clock::now() - start);
}

void Director::setDrawsOnlyChanges(bool onlyChanges) {
    state_->drawsOnlyChanges = onlyChanges;
}

bool Director::drewNewFrame() const {
    return state_->drewNewFrame;
}

void Director::stop() {
    state_->stopped = true;
    touchDispatcher().cancelAll();
}

void Director::resume() {
    state_->stopped = false;
}

void Director::setTimeScale(float scale) {
    state_->timeScale = std::max(0.f, scale);
}

float Director::getTimeScale() const {
    return state_->timeScale;
}

float Director::getFrameSeconds() const {
    return state_->frameSeconds;
}

void Director::handleTouch(TouchPhase phase, int id, Point pixel) {
    engine::askForFrame();
    if (!state_->takesInput()) return touchDispatcher().cancel(id);
    const Point location = surfaceToWorld(pixel);
    switch (phase) {
        case TouchPhase::began: return touchDispatcher().begin(id, location);
        case TouchPhase::moved: return touchDispatcher().move(id, location);
        case TouchPhase::ended: return touchDispatcher().end(id, location);
        case TouchPhase::cancelled: return touchDispatcher().cancel(id);
    }
}

void Director::handleWheel(Point pixel, float notches) {
    engine::askForFrame();
    if (state_->takesInput()) touchDispatcher().turnWheel(surfaceToWorld(pixel), notches);
}

void Director::reset() {
    touchDispatcher().cancelAll();
    // Again if a scene, in ending, asks for another.
    do {
        state_->scenes.popTo(0);
        state_->scenes.update(0);
        postedWork().take();
        releaseKeptObjects();
    } while (state_->scenes.size() > 0);
    postedWork().take();
    // How the host shows frames stays.
    *state_ = {.drawsOnlyChanges = state_->drawsOnlyChanges};
    due() = {};
}

Director& director() {
    // Never destroyed: scenes must not end after the rest of the program has.
    static auto* director = new Director;
    return *director;
}

void post(std::function<void()> work) {
    postedWork().add(std::move(work));
    wakeHost();
}

float secondsToNextFrame() {
    return waking().woken ? 0 : std::min(due().next, due().asked);
}

void askForFrame(float seconds) {
    due().asked = std::min(due().asked, std::max(0.f, seconds));
}

void wakeHost() {
    Waking& state = waking();
    state.woken = true;
    const std::lock_guard lock(state.mutex);
    if (state.hook) state.hook();
}

void setWakeHook(std::function<void()> hook) {
    Waking& state = waking();
    const std::lock_guard lock(state.mutex);
    state.hook = std::move(hook);
}

}  // namespace engine
