#include "desktop/Window.h"

#include <EGL/egl.h>
#include <SDL.h>

#include <cmath>
#include <span>
#include <thread>
#include <vector>

#include "desktop/BackKey.h"
#include "engine/controls/Keyboard.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/NextFrame.h"

namespace desktop {
namespace {

using engine::director;
using engine::keyboard;
using engine::Point;
using engine::Size;
using engine::TouchPhase;

constexpr int smallestSide = 120;
constexpr int titleBarHeight = 48;

Size fitToDisplay(Size size) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return size;
    return size * std::min({1.f, room.w / size.width, (room.h - titleBarHeight) / size.height});
}

/// Whether the window can show frames by having the parts that changed copied into it: its pixels are as
/// many as the drawing's.
bool canPutParts(SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    return shown && shown->w == width && shown->h == height && shown->format->BytesPerPixel == 4;
}

/// Asks that the window's buffer keep what it shows across swaps, so that a frame needs to draw only what
/// changed; answers whether it does.
bool keepPixelsAcrossSwaps() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    EGLint behaviour = 0;
    return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
           eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) &&
           behaviour == EGL_BUFFER_PRESERVED;
}

bool startVideo() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The window's own pixels, which the frames are copied into, part by part, rather than a second GL
    // context of SDL's that would draw them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;

    // Without a display SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") return SDL_SetError("there is no display") == 0;

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    return true;
}

void paste() {
    char* text = SDL_GetClipboardText();
    const std::string_view clipboard = text;
    keyboard().insertText(clipboard.substr(0, clipboard.find_first_of("\r\n")));
    SDL_free(text);
}

void handleKey(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_BACKSPACE: return keyboard().deleteBackward();
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return keyboard().pressReturn();
        case SDLK_ESCAPE: pressBackKey(); return;
        case SDLK_v:
            if (key.mod & KMOD_CTRL) paste();
    }
}

}  // namespace

std::unique_ptr<Window> Window::open(Size size) {
    SDL_Window* window = nullptr;
    if (startVideo()) {
        const Size asked = size;
        size = fitToDisplay(size);
        if (size != asked) {
            fmt::print("The display has no room for {}x{}, so the window is {}x{}, of the same shape.\n",
                       int(asked.width), int(asked.height), int(size.width), int(size.height));
            std::fflush(stdout);
        }
        window = SDL_CreateWindow("Larkvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.width),
                                  int(size.height),
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    }
    if (SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr) {
        auto opened = std::unique_ptr<Window>(new Window(window, context));
        opened->made_ = size;
        return opened;
    }
    engine::logError("cannot open a window: {} (--headless needs none)", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
}

Window::Window(SDL_Window* window, void* context)
    : window_(window), context_(context), wakeEvent_(SDL_RegisterEvents(1)) {
    SDL_SetWindowMinimumSize(window_, smallestSide, smallestSide);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    updateSurface();
    engine::renderer().setBackend(engine::makeGlBackend());
    // Swapping copies the whole window to the display in every frame, however little changed.
    putsParts_ = canPutParts(window_);
    engine::renderer().setScreenKeepsPixels(putsParts_ || keepPixelsAcrossSwaps());
    keyboard().setHook(
        [this](const engine::KeyboardRequest& request) { showKeyboard(request.open, request.area); });
}

Window::~Window() {
    keyboard().setHook({});
    engine::renderer().setScreenKeepsPixels(false);
    engine::renderer().setBackend(nullptr);
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void Window::handleInputUntil(std::chrono::steady_clock::time_point soonest,
                              std::chrono::steady_clock::time_point latest) {
    using namespace std::chrono;
    bool came = false;
    const auto until = [&] { return came ? soonest : std::max(soonest, latest); };
    for (SDL_Event event;;) {
        const auto left = duration_cast<milliseconds>(until() - steady_clock::now()).count();
        if (left <= 0) break;
        if (SDL_WaitEventTimeout(&event, int(left))) {
            handle(event);
            came = true;
        }
    }
    // A frame that began late has no time left to wait, but what came meanwhile is still read by it.
    pollEvents();
    // The rest of the wait, finer than the milliseconds of the event's.
    std::this_thread::sleep_until(until());
}

void Window::wake() {
    if (wakeSent_.exchange(true)) return;
    SDL_Event event{};
    event.type = wakeEvent_;
    // A full queue wakes the wait anyway.
    if (SDL_PushEvent(&event) != 1) wakeSent_ = false;
}

void Window::present() {
    // What came while the frame was drawn is read now; the next frame hands it on.
    SDL_PumpEvents();
    if (hidden_) return;
    if (putsParts_) return putChangedParts();
    SDL_GL_SwapWindow(window_);
}

void Window::putChangedParts() {
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (!shown) return;
    const engine::Renderer& renderer = engine::renderer();
    const engine::Rect whole{{}, {float(shown->w), float(shown->h)}};
    std::vector<SDL_Rect> parts;
    for (const engine::Rect& area :
         renderer.redrewWholeScreen() ? std::span(&whole, 1) : std::span(renderer.redrawnBoxes())) {
        // In whole pixels, from the top left of the window.
        const int left = std::max(0, int(std::floor(area.left())));
        const int bottom = std::max(0, int(std::floor(area.bottom())));
        const int right = std::min(shown->w, int(std::ceil(area.right())));
        const int top = std::min(shown->h, int(std::ceil(area.top())));
        if (right <= left || top <= bottom) continue;
        const SDL_Rect part{left, shown->h - top, right - left, top - bottom};
        const engine::Image pixels =
            renderer.readPixels({{float(left), float(bottom)}, {float(part.w), float(part.h)}});
        if (pixels.width != part.w || pixels.height != part.h) continue;
        SDL_ConvertPixels(
            part.w, part.h, SDL_PIXELFORMAT_RGBA32, pixels.pixels.data(), part.w * 4, shown->format->format,
            static_cast<uint8_t*>(shown->pixels) + part.y * shown->pitch + part.x * 4, shown->pitch);
        parts.push_back(part);
    }
    if (!parts.empty()) SDL_UpdateWindowSurfaceRects(window_, parts.data(), int(parts.size()));
}

void Window::handle(const SDL_Event& event) {
    // What it changes is followed by every frame's watches, in this frame and the next.
    engine::askForFrame();
    if (event.type == wakeEvent_) wakeSent_ = false;
    const auto pixel = [this](int x, int y) { return Point{float(x), float(y)} * density_; };
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_X1 && event.type == SDL_MOUSEBUTTONUP) pressBackKey();
            if (event.button.button != SDL_BUTTON_LEFT) break;
            handleMouseButton(event.type == SDL_MOUSEBUTTONDOWN, pixel(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            mouse_ = pixel(event.motion.x, event.motion.y);
            if (touching_) director().handleTouch(TouchPhase::moved, 0, mouse_);
            break;
        case SDL_MOUSEWHEEL: director().handleWheel(mouse_, event.wheel.preciseY); break;
        case SDL_KEYDOWN: handleKey(event.key.keysym); break;
        case SDL_TEXTEDITING: keyboard().setComposition(event.edit.text); break;
        case SDL_TEXTINPUT: keyboard().insertText(event.text.text); break;
    }
}

void Window::handleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            // A window manager may fit a window to the display on its own; the player learns what it took.
            int width = 0, height = 0;
            SDL_GetWindowSize(window_, &width, &height);
            if (made_ && *made_ != Size{float(width), float(height)})
                fmt::print("The window took {}x{} in place of {}x{}.\n", width, height, int(made_->width),
                           int(made_->height));
            std::fflush(stdout);
            made_.reset();
            return updateSurface();
        }
        case SDL_WINDOWEVENT_EXPOSED:
            // What the window showed may be gone, and the next frame must be drawn though nothing changed.
            return engine::renderer().forgetKeptFrame();
        case SDL_WINDOWEVENT_MINIMIZED: return setHidden(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return setHidden(false);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (std::exchange(touching_, false)) director().handleTouch(TouchPhase::cancelled, 0, mouse_);
    }
}

void Window::handleMouseButton(bool down, Point at) {
    mouse_ = at;
    if (std::exchange(touching_, down) == down) return;
    director().handleTouch(down ? TouchPhase::began : TouchPhase::ended, 0, at);
}

void Window::setHidden(bool hidden) {
    if (std::exchange(hidden_, hidden) == hidden) return;
    // What was drawn while hidden was never shown.
    if (!hidden) engine::renderer().forgetKeptFrame();
    if (onHidden_) onHidden_(hidden);
}

void Window::updateSurface() {
    int width = 0, height = 0, unitsAcross = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    SDL_GetWindowSize(window_, &unitsAcross, nullptr);
    density_ = float(width) / float(unitsAcross);
    director().setSurfaceSize({float(width), float(height)});
}

void Window::showKeyboard(bool open, engine::Rect field) {
    if (!open) return SDL_StopTextInput();
    const Point topLeft = director().worldToSurface({field.left(), field.top()}) * (1 / density_);
    const Point extent =
        director().worldToSurface({field.right(), field.bottom()}) * (1 / density_) - topLeft;
    const SDL_Rect area{int(topLeft.x), int(topLeft.y), int(extent.x), int(extent.y)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

}  // namespace desktop
