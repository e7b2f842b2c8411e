// The director's scenes. The stack changes at once; what runs follows it at the next update.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class SceneStack {
public:
    void push(Ref<Scene> scene);
    void replaceTop(Ref<Scene> scene, float slideSeconds);
    /// Pops scenes until at most `count` are left.
    void popTo(size_t count);
    size_t size() const { return stack_.size(); }

    Scene* running() const { return running_.get(); }
    /// The scene that runs from the next update on.
    Scene* top() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    bool isSliding() const { return leaving_ != nullptr; }

    /// Lets the top scene run, and moves a slide on.
    void update(float seconds);
    void visit(Renderer& renderer);

private:
    void switchToTop();
    void endSlide();
    void cleanUpPopped();

    std::vector<Ref<Scene>> stack_;
    std::vector<Ref<Scene>> popped_;
    Ref<Scene> running_;
    /// The scene that the running one is sliding over.
    Ref<Scene> leaving_;
    float nextSlideSeconds_ = 0;
    float slideSeconds_ = 0;
    double slideElapsed_ = 0;
};

}  // namespace engine
