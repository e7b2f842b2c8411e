/*
 * Drives a real window on a virtual X server. Clicks and keys come from xdotool by way of that
 * server, while some tests push events straight into SDL's queue, where the moment of their
 * arrival matters. A frame of the fixture reads the events, runs the engine and then presents, so
 * input counts in the same frame that shows its effect. The server has to run before a window is
 * opened, as the window finds it through the environment.
 */
#include "desktop/Window.h"

#include <SDL.h>
#include <spawn.h>
#include <unistd.h>

#include <csignal>

#include "desktop/FramePacer.h"
#include "engine/controls/Button.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/ScrollView.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/desktop/Shell.h"
#include "tests/support/engine/EngineTest.h"

namespace desktop {
namespace {

using namespace engine;

// An X server on a free display number, which becomes this process's display.
class VirtualDisplay {
public:
    // Returns once the server has told its display number. Xvfb picks a free one itself and writes
    // it, with a newline, to the descriptor named by -displayfd; the child inherits the pipe, so
    // the number of the write end is all it needs.
    VirtualDisplay() {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const std::string answerTo = std::to_string(ends[1]);
        const char* command[] = {"Xvfb", "-displayfd",   answerTo.c_str(), "-screen",
                                 "0",    "1280x1280x24", "-noreset",       nullptr};
        EXPECT_EQ(posix_spawnp(&server_, "Xvfb", nullptr, nullptr, const_cast<char**>(command), environ), 0);
        // With this copy left open, the read below would never see the end of the pipe, and a
        // server that died without an answer would hang the test.
        close(ends[1]);
        std::string display = ":";
        for (char c; read(ends[0], &c, 1) == 1 && c != '\n';) display += c;
        close(ends[0]);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("LP_NUM_THREADS", "1", 1);
    }

    ~VirtualDisplay() {
        // A pid of 0 would make kill() signal the whole process group of the test.
        if (server_ <= 0) return;
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }

private:
    pid_t server_ = 0;
};

class WindowTest : public EngineTest {
protected:
    void SetUp() override { ASSERT_TRUE(window_); }

    // Events go first, so that the engine's frame already acts on them, and present() goes last,
    // to show what that frame drew.
    void runFrame() override {
        window_->pollEvents();
        EngineTest::runFrame();
        window_->present();
    }

    /// In the commands, %1 is the window.
    void xdotool(const std::string& commands) {
        // With --sync the search waits until the window exists, so a command may come right after
        // opening.
        const Outcome outcome = shell("xdotool search --sync --name Larkvane " + commands);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    }

    // Moves the pointer in the window's pixels, then clicks wherever the pointer is. The position
    // is worked out anew at each call, so it holds after a resize.
    void click(const Node* node, int button = 1) {
        const Point pixel = director().worldToSurface(node->getWorldBounds().center());
        xdotool(fmt::format("mousemove --window %1 {:.0f} {:.0f}", pixel.x, pixel.y));
        EXPECT_EQ(shell(fmt::format("xdotool click {}", button)).exitCode, 0);
    }

    template <class T>
    T* place(Point position) {
        T* node = show(make<T>());
        node->setContentSize({200, 80});
        node->setPosition(position);
        return node;
    }

    Window& window() { return *window_; }

private:
    // Members are built in this order and destroyed in reverse: DISPLAY is set before the window
    // opens, and the window closes before its server is stopped. Swapping the two lines breaks
    // both.
    VirtualDisplay display_;
    std::unique_ptr<Window> window_ = Window::open({640, 960});
};

// SDL_PushEvent takes a pointer to a mutable event, hence the copy. It returns 1 when the event is
// queued, 0 when a filter dropped it and a negative number on failure.
void push(const SDL_Event& event) {
    SDL_Event copy = event;
    EXPECT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
}

void pushText(Uint32 type, const char* text) {
    SDL_Event event{};
    event.type = type;
    // The editing and the input events keep their text at the same place.
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    push(event);
}

void pushKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    push(event);
}

TEST_F(WindowTest, ClicksTypesScrollsAndResizes) {
    show(make<ColorLayer>(colors::red));
    int taps = 0;
    Button* button = place<Button>({120, 800});
    button->setOnTap([&](Node*) { ++taps; });
    EditBox* box = place<EditBox>({320, 500});
    ScrollView* list = place<ScrollView>({100, 100});
    list->getContainer()->setContentSize({200, 2000});

    click(button);
    EXPECT_TRUE(waitUntil([&] { return taps == 1; }));

    xdotool("windowfocus --sync %1");
    click(box);
    ASSERT_TRUE(waitUntil([&] { return box->isEditing(); }));
    // BackSpace takes the last 7 away and Return ends the editing, which leaves "Lark 7".
    shell("xdotool type 'Lark 77' && xdotool key BackSpace Return");
    EXPECT_TRUE(waitUntil([&] { return !box->isEditing(); }));
    EXPECT_EQ(box->getText(), "Lark 7");

    // X reports a turn of the wheel as a click of a button, and 4 is the wheel turned up.
    constexpr int wheelUp = 4;
    click(list, wheelUp);
    EXPECT_TRUE(waitUntil([&] { return list->getOffset().y < 0; }));

    xdotool("windowsize %1 900 480");
    ASSERT_TRUE(waitUntil([] { return director().getSurfaceSize() == Size{900, 480}; }));
    click(button);
    EXPECT_TRUE(waitUntil([&] { return taps == 2; }));
    const Image picture = screenshot();
    // The 640x960 design fits a height of 480 at half its size, 320 pixels wide, and so spans x
    // from 290 to 610. Pixel 450 is inside the red layer and pixel 100 is in the left bar.
    EXPECT_EQ(picture.at(450, 20).r, 255);
    EXPECT_EQ(picture.at(100, 20).r, 0) << "a bar beside the design area";
}

// The window is handed only the boxes of a frame that changed, copied out of the drawing, and shows every
// frame as drawn.
TEST_F(WindowTest, ShowsEachFrameAsDrawnThoughOnlyWhatChangedIsHandedToIt) {
    renderer().setDrawing(true);
    show(make<ColorLayer>(colors::red));
    Node* square = show(make<ColorLayer>(colors::green, 255, Size{40, 40}));
    square->setPosition({300, 400});
    const auto shown = [&] {
        const Outcome grabbed =
            shell("import -window \"$(xdotool search --name Larkvane | head -n 1)\" png:-");
        // The picture arrives as a PNG on the standard output, which shell() joins with the error
        // stream, so a failed grab does not decode. It then becomes an empty image, which the
        // check of the width catches.
        return Image::decode(grabbed.output, "the window").value_or(Image());
    };
    const auto at = [&](const Image& picture, Point world) {
        const Point pixel = director().worldToSurface(world);
        return picture.at(int(pixel.x), int(pixel.y));
    };
    // The first frame draws everything. The second must redraw just the boxes around the square,
    // which is what the two checks after it establish.
    runFrame();
    EXPECT_TRUE(renderer().redrewWholeScreen());
    square->setColor({0, 0, 255});
    square->setPositionX(320);
    runFrame();
    EXPECT_FALSE(renderer().redrewWholeScreen());
    EXPECT_FALSE(renderer().redrawnBoxes().empty());
    const Image picture = shown();
    ASSERT_GT(picture.width, 0);
    const Image drawn = screenshot();
    // The square covered x from 300 to 340 and now covers 320 to 360. So 340 is inside its new
    // place, 310 was uncovered by the move and must be red again, and (100, 100) was never
    // touched.
    EXPECT_EQ(at(picture, {340, 420}), at(drawn, {340, 420}));
    EXPECT_EQ(at(picture, {340, 420}).b, 255);
    EXPECT_EQ(at(picture, {310, 420}).r, 255) << "where the square was";
    EXPECT_EQ(at(picture, {100, 100}).r, 255);
    renderer().setDrawing(false);
}

// A character that a keyboard map holds only for the moment of its press is lost unless it is read at
// once, so the window reads its input while the frame is waited out, and the field has it by the frame.
TEST_F(WindowTest, TextAndKeysReachTheFieldThatHasTheKeyboardWhileTheFrameIsWaitedOut) {
    EditBox* box = place<EditBox>({320, 500});
    EXPECT_FALSE(SDL_IsTextInputActive());
    box->beginEditing();
    ASSERT_TRUE(SDL_IsTextInputActive()) << "a field that takes the keyboard starts text input";

    FramePacer pacer;
    pushText(SDL_TEXTEDITING, "ni");
    pacer.waitForNextFrame(&window());
    EXPECT_EQ(box->getText(), "") << "a composition is no part of the text";

    pushText(SDL_TEXTINPUT, "你好");
    pushText(SDL_TEXTINPUT, "!?");
    pushKey(SDLK_BACKSPACE);
    // A frame that begins late, as on a busy machine, has no time left to wait, and still reads them all.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // One wait has to take in all three events in their order: the two texts join to "你好!?", and
    // the backspace removes the question mark.
    pacer.waitForNextFrame(&window());
    EXPECT_EQ(box->getText(), "你好!");
    EXPECT_TRUE(box->isEditing());

    // Return ends the editing but leaves the text as it was.
    pushKey(SDLK_RETURN);
    pacer.waitForNextFrame(&window());
    EXPECT_FALSE(box->isEditing());
    EXPECT_FALSE(SDL_IsTextInputActive()) << "the keyboard is put away with the field";
    EXPECT_EQ(box->getText(), "你好!");
}

// Between frames the window sleeps until the next frame is due, and a wake from another thread, as the
// socket's reader gives with a reply, ends the wait at once.
TEST_F(WindowTest, TheWaitBetweenFramesLastsUntilTheNextIsDueOrAWakeComes) {
    FramePacer pacer;
    // What opening the window brought may end the first waits.
    bool slept = false;
    // The wait returns the seconds it lasted. One full wait of 0.3 seconds is enough, and up to
    // ten are tried, as leftover events may cut some short.
    for (int frame = 0; frame < 10 && !slept; ++frame)
        slept = pacer.waitForNextFrame(&window(), 0.3f) > 0.29f;
    EXPECT_TRUE(slept);
    std::thread waker([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        window().wake();
    });
    // The wake comes after about 0.1 seconds. The limit of 0.6 leaves room for a slow machine, yet
    // is well below the full second that an unnoticed wake would take.
    EXPECT_LT(pacer.waitForNextFrame(&window(), 1), 0.6f);
    // A std::thread destroyed while still joinable ends the whole process.
    waker.join();
}

TEST_F(WindowTest, EscAndTheMouseBackButtonPutTheKeyboardAwayAndThenCloseTheFrontWindow) {
    show(make<ColorLayer>(colors::red));
    int closes = 0;
    // The test never clicks this button itself, so the count rises only when Esc or the back
    // button is turned into a tap on it.
    Button* close = place<Button>({120, 800});
    close->setBackground(ButtonState::normal,
                         make<Sprite>(make<SpriteFrame>(make<Texture>(Image(8, 8)), "close.png")));
    close->setOnTap([&](Node*) { ++closes; });
    EditBox* box = place<EditBox>({320, 500});

    xdotool("windowfocus --sync %1");
    click(box);
    ASSERT_TRUE(waitUntil([&] { return box->isEditing(); }));
    xdotool("key --window %1 Escape");
    EXPECT_TRUE(waitUntil([&] { return !box->isEditing(); }));
    EXPECT_EQ(closes, 0) << "the first press only puts the keyboard away";

    xdotool("key --window %1 Escape");
    EXPECT_TRUE(waitUntil([&] { return closes == 1; }));
    // X numbers the back button of a mouse 8. The click lands on the edit box on purpose: a finger
    // there would start editing.
    constexpr int backButton = 8;
    click(box, backButton);
    EXPECT_TRUE(waitUntil([&] { return closes == 2; }));
    EXPECT_FALSE(box->isEditing()) << "the back button is no finger";
}

// Has the display but no window, as the test must capture the output before it opens one.
class WindowSizeTest : public EngineTest {
    VirtualDisplay display_;
};

TEST_F(WindowSizeTest, AWindowTooLargeForTheDisplaySaysWhatSizeItTook) {
    testing::internal::CaptureStdout();
    // The virtual screen is 1280 pixels high, so this window would need its whole height, and that
    // already counts as no room.
    const std::unique_ptr<Window> window = Window::open({720, 1280});
    // Ends the capture ahead of the assertion, which would otherwise leave the test with the
    // output still captured.
    const std::string said = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(window);
    EXPECT_THAT(said, testing::HasSubstr("no room for 720x1280, so the window is "));
    EXPECT_THAT(said, testing::HasSubstr("of the same shape"));
}

}  // namespace
}  // namespace desktop
