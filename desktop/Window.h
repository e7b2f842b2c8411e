// The desktop window: the renderer draws into it, the mouse is a finger and the keys type.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Geometry.h"

union SDL_Event;
struct SDL_Window;

namespace desktop {

class Window {
public:
    /// Shrinks to fit the display. Null, with an error line, when there is no display or it cannot draw.
    static std::unique_ptr<Window> open(engine::Size size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Called with true when the window is minimised and with false when it is back.
    void setOnHidden(std::function<void(bool hidden)> callback) { onHidden_ = std::move(callback); }

    /// Hands the input since the last call to the engine.
    void pollEvents();
    /// Hands the input to the engine as it comes, until `soonest`, and on until `latest` unless input or a
    /// wake comes first. A typed character that the keyboard map held only for the moment of its press is
    /// read while it still stands, not a frame later.
    void handleInputUntil(std::chrono::steady_clock::time_point soonest,
                          std::chrono::steady_clock::time_point latest);
    /// From any thread: ends the wait of handleInputUntil.
    void wake();
    /// Shows what has been drawn.
    void present();
    bool isClosed() const { return closed_; }

private:
    Window(SDL_Window* window, void* context);

    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void handleMouseButton(bool down, engine::Point at);
    void setHidden(bool hidden);
    void updateSurface();
    void showKeyboard(bool open, engine::Rect field);
    void putChangedParts();

    SDL_Window* window_;
    void* context_;
    std::function<void(bool)> onHidden_;
    /// Pixels to a window unit: more than one on a dense display.
    float density_ = 1;
    engine::Point mouse_;
    bool touching_ = false;
    bool hidden_ = false;
    bool closed_ = false;
    /// The window shows what is drawn by copying the parts that changed out of the drawing's buffer, which
    /// is then never swapped; otherwise by swapping buffers.
    bool putsParts_ = false;
    /// The size of the window as it was made, until the window manager first changes it.
    std::optional<engine::Size> made_;
    /// The kind of event that wakes a wait, and whether one is on its way.
    uint32_t wakeEvent_;
    std::atomic<bool> wakeSent_ = false;
};

}  // namespace desktop
