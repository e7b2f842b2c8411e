/*
 * Pushing and popping edit the list of scenes; update() then compares its top with the running
 * scene and makes the switch. A replacement may slide in, and until the slide ends both scenes run
 * and are drawn. Popped scenes wait in a second list, which is worked off only while nothing
 * slides.
 */
#include "engine/scene/SceneStack.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace engine {

void SceneStack::push(Ref<Scene> scene) {
    stack_.push_back(std::move(scene));
    nextSlideSeconds_ = 0;
}

void SceneStack::replaceTop(Ref<Scene> scene, float slideSeconds) {
    if (!stack_.empty()) popTo(stack_.size() - 1);
    push(std::move(scene));
    // Set last, since popTo() and push() both clear it.
    nextSlideSeconds_ = slideSeconds;
}

void SceneStack::popTo(size_t count) {
    while (stack_.size() > count) {
        popped_.push_back(std::move(stack_.back()));
        stack_.pop_back();
        nextSlideSeconds_ = 0;
    }
}

void SceneStack::update(float seconds) {
    if (isSliding()) {
        slideElapsed_ += seconds;
        // A new top cuts the slide short, so that the running scene finishes entering before it is
        // switched out.
        if (top() != running_ || hasElapsed(slideElapsed_, slideSeconds_)) endSlide();
    }
    if (top() != running_) switchToTop();
    if (!isSliding()) cleanUpPopped();
}

void SceneStack::switchToTop() {
    renderer().forgetKeptFrame();
    const Ref<Scene> next = top();
    slideSeconds_ = std::exchange(nextSlideSeconds_, 0);
    slideElapsed_ = 0;
    if (running_ && slideSeconds_ > 0) {
        leaving_ = running_;
    } else if (running_) {
        running_->setRunning(false);
    }
    running_ = next;
    if (!next) return;
    next->setRunning(true);
    if (!isSliding()) next->finishEntering();
}

void SceneStack::endSlide() {
    std::exchange(leaving_, nullptr)->setRunning(false);
    running_->finishEntering();
}

void SceneStack::cleanUpPopped() {
    // The list is emptied first, since the loop may put a scene back. A scene that is on the stack
    // again just leaves the list.
    for (const Ref<Scene>& scene : std::exchange(popped_, {})) {
        if (scene == running_ && scene != top()) {
            popped_.push_back(scene);  // It left the stack while entering, and exits at the next update.
        } else if (std::ranges::count(stack_, scene.get(), &Ref<Scene>::get) == 0) {
            scene->cleanup();
            keepUntilFrameEnd(scene);
        }
    }
}

void SceneStack::visit(Renderer& renderer) {
    if (!isSliding()) {
        if (running_) running_->visitRoot(renderer);
        return;
    }
    // Both scenes move in every frame of a slide, so none is kept.
    renderer.forgetKeptFrame();
    leaving_->visit(renderer, {});
    // Slows towards the end: halfway through, rest is 0.5 and the shift a quarter of the width.
    const auto rest = static_cast<float>(1 - slideElapsed_ / slideSeconds_);
    Transform shift;
    shift.tx = windowSize().width * rest * rest;
    running_->visit(renderer, shift);
}

}  // namespace engine
