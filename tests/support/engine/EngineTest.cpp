/*
 * Empties the engine before and after each test, and reports as failures the objects that outlive
 * it and the log errors that do not match what it expected. Game time is moved by runFrame(),
 * which the counting and waiting helpers call, so a fixture that overrides it sees their frames as
 * well. The shared state is the engine's own globals, which is why the same reset stands at both
 * ends.
 */
#include "tests/support/engine/EngineTest.h"

#include <thread>

#include "desktop/headless/Screenshot.h"
#include "engine/controls/Tappable.h"
#include "engine/layout/Layout.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr Size phoneScreen{640, 960};

// Whatever keeps engine objects between frames must be let go here. The live objects are counted
// after this has run, at the start and at the end, so a cache left out would look like a leak in
// the test that filled it.
void resetEngine() {
    http().shutdown();
    director().reset();
    setAudio(nullptr);
    Tappable::setClickSoundHook({});
    dropLayoutCache();
    forgetPictures();
    releaseKeptObjects();
    renderer().setBackend(nullptr);
    renderer().setDrawing(true);
    settings().open({});
}

}  // namespace

// GoogleTest finds these overloads through the namespace of their argument, so they must stay
// beside the types they print.
void PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(Size size, std::ostream* out) {
    *out << size.width << 'x' << size.height;
}

// Built from the two printers above, for example "640x960 at (0, 0)".
void PrintTo(const Rect& rect, std::ostream* out) {
    *out << testing::PrintToString(rect.size) << " at " << testing::PrintToString(rect.origin);
}

void PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("rgb({}, {}, {})", color.r, color.g, color.b);
}

void PrintTo(Pixel pixel, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

EngineTest::EngineTest() {
    resetEngine();
    // Counted after the reset, so objects that live on regardless of the test are not held against
    // it.
    liveObjects_ = Object::liveCount();
    EXPECT_TRUE(desktop::mountFolders(desktop::builtPackage(), writableFolder_.path()));
    setScreen(phoneScreen);
}

// Not in TearDown: by now the members of derived fixtures have let go of their objects.
EngineTest::~EngineTest() {
    // The reset comes before the checks, so that objects which are merely cached do not count as
    // leaked and errors logged while the scenes go are still seen.
    resetEngine();
    EXPECT_EQ(Object::liveCount(), liveObjects_) << "engine objects have outlived the test";
    for (const std::string& error : log_.unexpectedErrors()) ADD_FAILURE() << "unexpected error: " << error;
    for (const std::string& text : log_.missingErrors()) ADD_FAILURE() << "no error contained: " << text;
}

Scene* EngineTest::scene() {
    // A scene may be waiting for the next frame.
    if (!runningScene()) director().runFrame(0);
    if (!runningScene()) {
        // The new scene comes in with the next frame. That frame takes no time and bypasses
        // runFrame(), so asking for the scene does not move the clock.
        director().runScene(make<Scene>());
        director().runFrame(0);
    }
    return runningScene();
}

void EngineTest::setScreen(Size size) {
    director().setSurfaceSize(size);
    director().setDesignSize(size);
}

void EngineTest::runFrame() {
    // The clock moves first, so code that runs in the frame already sees the new time.
    clock_.advanceFrame();
    director().runFrame(frameSeconds);
}

void EngineTest::runFrames(int count) {
    for (; count > 0; --count) runFrame();
}

void EngineTest::runSeconds(float seconds) {
    runFrames(desktop::VirtualClock::framesIn(seconds));
}

// Tries the condition before each frame and once more after the last. With three frames to spend
// it is tried up to four times, and if it holds at once no frame runs.
bool EngineTest::runUntil(const std::function<bool()>& condition, float seconds) {
    for (int framesLeft = desktop::VirtualClock::framesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft == 0) return false;
        runFrame();
    }
    return true;
}

bool EngineTest::waitUntil(const std::function<bool()>& condition, float seconds) {
    using namespace std::chrono;
    const auto start = steady_clock::now();
    while (!condition()) {
        if (steady_clock::now() - start > duration<float>(seconds)) return false;
        // Gives the other thread time to work. Each round also runs a frame, so game time passes
        // here at its own pace and not at that of the limit.
        std::this_thread::sleep_for(1ms);
        runFrame();
    }
    return true;
}

ShownChildren shownChildren(const Node& parent) {
    ShownChildren shown;
    for (const Ref<Node>& child : parent.getChildren()) {
        if (!child->isVisible()) continue;
        ++shown.count;
        // The first shown child sets the bounds and later ones widen them. Starting from an empty
        // rectangle would pull in the origin; with no shown child the bounds stay unset.
        shown.bounds = shown.bounds ? shown.bounds->united(child->getWorldBounds()) : child->getWorldBounds();
    }
    return shown;
}

void EngineTest::tap(const Node* node) {
    // A failed assertion leaves this helper only; the calling test runs on.
    ASSERT_NE(node, nullptr) << "there is no node to tap";
    tap(node->getWorldBounds().center());
}

std::string EngineTest::writeFile(std::string_view name, std::string_view content) {
    const std::string path = writableFolder_.path() / name;
    EXPECT_TRUE(replaceFile(path, content)) << path;
    return path;
}

Image EngineTest::screenshot(std::string_view name) {
    Image image = desktop::takeScreenshot();
    if (!name.empty())
        EXPECT_TRUE(image.savePng(desktop::buildFolder() / "shots" / fmt::format("{}.png", name)));
    return image;
}

}  // namespace engine
