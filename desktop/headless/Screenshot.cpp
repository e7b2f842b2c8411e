/*
 * Draws the running scene, to an offscreen EGL surface if the renderer is not drawing already, and
 * reads back whole frames or single pixels. takeScreenshot and drawnAt borrow the renderer: if it
 * was not drawing, they call drawOffscreen first and switch drawing off afterwards. Called
 * directly, drawOffscreen leaves drawing on.
 */
#include "desktop/headless/Screenshot.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace desktop {
namespace {

// Made once and left to the end of the process: starting a software driver is slow, and unloading one
// makes whatever it kept look leaked.
class OffscreenSurface {
public:
    // Each early return leaves context_ at EGL_NO_CONTEXT, which makeCurrent takes as the sign
    // that nothing can be drawn.
    OffscreenSurface() {
        // Tests run side by side, and the software driver would start a thread per core in each.
        setenv("LP_NUM_THREADS", "1", /*overwrite=*/0);
        // This platform needs no X11 or Wayland server, so it also works on a machine without a
        // screen.
        display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (!eglInitialize(display_, nullptr, nullptr)) return;

        constexpr EGLint format[] = {
            EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_ALPHA_SIZE, 8,
            EGL_NONE};
        constexpr EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        EGLint found = 0;
        if (!eglChooseConfig(display_, format, &config_, 1, &found) || found == 0) return;
        context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, version);
    }

    bool makeCurrent(engine::Size size) {
        if (context_ == EGL_NO_CONTEXT) return false;
        // A pbuffer's size is fixed, so a change of size needs a new one; the context, with the
        // textures and programs in it, is kept.
        if (size != size_) {
            if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
            const EGLint sides[] = {EGL_WIDTH, EGLint(size.width), EGL_HEIGHT, EGLint(size.height), EGL_NONE};
            surface_ = eglCreatePbufferSurface(display_, config_, sides);
            size_ = size;
        }
        return eglMakeCurrent(display_, surface_, surface_, context_);
    }

private:
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLConfig config_ = nullptr;
    EGLContext context_ = EGL_NO_CONTEXT;
    EGLSurface surface_ = EGL_NO_SURFACE;
    engine::Size size_;
};

engine::Image drawFrame() {
    // Zero seconds, so the scene is drawn without its time moving on.
    engine::director().runFrame(0);
    return engine::renderer().readPixels();
}

}  // namespace

bool drawOffscreen() {
    // Built on the first call only, so a start that failed is not tried again.
    static OffscreenSurface surface;
    if (!surface.makeCurrent(engine::director().getSurfaceSize())) {
        engine::logError("cannot draw without a display: EGL error {:#x}", eglGetError());
        return false;
    }
    engine::Renderer& renderer = engine::renderer();
    // Comes after makeCurrent because GL calls act on the current context. Later calls keep the
    // backend that is there.
    if (!renderer.hasBackend()) renderer.setBackend(engine::makeGlBackend());
    renderer.setDrawing(true);
    return true;
}

engine::Image takeScreenshot() {
    engine::Renderer& renderer = engine::renderer();
    if (renderer.isDrawing()) return drawFrame();
    if (!drawOffscreen()) return {};
    engine::Image image = drawFrame();
    // Back to the undrawn state found on entry, which drawOffscreen changed.
    renderer.setDrawing(false);
    return image;
}

std::optional<engine::Pixel> drawnAt(engine::Point point, const engine::Node* alone) {
    engine::Renderer& renderer = engine::renderer();
    const bool wasDrawing = renderer.isDrawing();
    engine::Node* scene = engine::runningScene();
    // Without a scene the result is empty too, and the offscreen surface is not even started.
    if (!scene || (!wasDrawing && !drawOffscreen())) return {};
    // A picture of one pixel, the point's, which is quick to draw even without a graphics card.
    const engine::Transform toPoint{1, 0, 0, 1, -std::floor(point.x), -std::floor(point.y)};
    // For the point 100.7,50.2 the shift is -100,-50, so the scene's pixel at 100,50 fills the
    // picture.
    const engine::Image image = renderer.capture({1, 1}, {0, 0, 0, 255}, [&](engine::Renderer& offscreen) {
        if (!alone) return scene->visit(offscreen, toPoint);
        const engine::Node* parent = alone->getParent();
        // A lone node is not reached through its ancestors, so it is handed its parent's world
        // transform to land where it stands in the scene.
        const_cast<engine::Node*>(alone)->visit(offscreen,
                                                parent ? toPoint * parent->toWorldTransform() : toPoint);
    });
    if (!wasDrawing) renderer.setDrawing(false);
    if (image.pixels.empty()) return {};
    return image.pixels.front();
}

}  // namespace desktop
