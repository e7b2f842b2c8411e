// The fixture of all tests: a fresh engine on a virtual clock, a 640x960 screen, the built package and
// an empty writable folder. A test fails if it logs an error it did not expect or leaks an object.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "desktop/headless/Finger.h"
#include "desktop/headless/Folders.h"
#include "desktop/headless/LogWatch.h"
#include "desktop/headless/VirtualClock.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"

namespace engine {

void PrintTo(Point point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(Color color, std::ostream* out);
void PrintTo(Pixel pixel, std::ostream* out);

/// The room that the shown children of a node take together, in world coordinates, and how many they are.
struct ShownChildren {
    std::optional<Rect> bounds;
    size_t count = 0;
};
ShownChildren shownChildren(const Node& parent);

class EngineTest : public testing::Test {
protected:
    static constexpr float frameSeconds = desktop::VirtualClock::frameSeconds;

    EngineTest();
    ~EngineTest() override;

    /// The running scene; an empty one is started if there is none.
    Scene* scene();
    /// Adds the node to the running scene.
    template <class T>
    T* show(const Ref<T>& node) {
        return scene()->addChild(node);
    }
    /// Sets the surface and the design size alike.
    void setScreen(Size size);

    /// Every frame of every helper goes through here.
    virtual void runFrame();
    void runFrames(int count = 1);
    void runSeconds(float seconds);
    /// Runs frames until the condition holds; false if that much game time passes first.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, float seconds = 10);
    /// Likewise for what another thread brings about: the limit is in real time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float seconds = 20);
    /// Moves the wall clock without running a frame.
    void skipClock(int64_t seconds) { clock_.skip(seconds); }

    // In world coordinates. A frame passes after each step of a tap or drag, and none after a touch.
    void touch(TouchPhase phase, Point at, int id = 0) { finger_.touch(phase, at, id); }
    void tap(Point at) { finger_.tap(at); }
    void tap(const Node* node);
    /// Lets go while still moving, unless it rests for some frames first.
    void drag(Point from, Point to, int frames = desktop::Finger::defaultDragFrames, int restFrames = 0) {
        finger_.drag(from, to, frames, restFrames);
    }

    /// Into the writable folder, where it hides a package file of that name. Returns the full path.
    std::string writeFile(std::string_view name, std::string_view content);

    /// At least one error that contains the text must be logged, before this call or after it.
    void expectError(std::string text) { log_.expectError(std::move(text)); }
    std::vector<std::string> errors() const { return log_.errors(); }
    /// Whether any line so far, error or not, contains the text.
    bool logged(std::string_view text) const { return log_.contains(text); }
    /// Whether a warning so far contains the text.
    bool warned(std::string_view text) const { return log_.warned(text); }

    /// Draws a frame in which no time passes and, given a name, saves it as shots/<name>.png in the
    /// build folder.
    Image screenshot(std::string_view name = {});

private:
    desktop::LogWatch log_;
    desktop::TemporaryFolder writableFolder_;
    desktop::VirtualClock clock_;
    desktop::Finger finger_{[this] { runFrame(); }};
    int liveObjects_ = 0;
};

}  // namespace engine
