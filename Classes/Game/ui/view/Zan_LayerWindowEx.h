// A window that reads its one layout by itself, hears the data managers' local messages and can swap a
// child layer. It has no tick: it redraws in the draw pass.
#pragma once

#include "Game/ui/LocalMessageReceiver.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerWindowTransition;

class Zan_LayerWindowEx : public Zan_LayerWindow, public LocalMessageReceiver {
public:
    Zan_LayerWindowEx();
    ~Zan_LayerWindowEx() override;

    /// A local message from a data manager that the window has registered with.
    void onMessage(int /*message*/, engine::Object* /*argument*/) override {}

    /// The layer takes the place of the current child layer at the next draw pass. Of two that are asked
    /// for before then, the first wins.
    void replaceChildLayer(Ref<Layer> layer);
    void replaceTransitionLayer(Ref<Zan_LayerWindowTransition> transition);

    void playCcbAnimation(std::string_view name);
    void setViewClip(bool clips) { setClipsChildren(clips); }
    virtual Size getUiDesignSize() const { return {}; }

    void onEnter() override;
    void onExit() override;
    void visit(engine::Renderer& renderer, const engine::Transform& parent) override;

protected:
    /// For the constructor: the layout that init reads.
    void setWndccb(std::string_view file) { layoutFile_ = file; }

    void init() override;
    /// The layout has been read and bound.
    virtual void onInitDidFinish() { dirty(); }
    /// A timeline of the layout has ended.
    virtual void onAnimationComplette() {}
    /// The window has left the scene. An override calls its base.
    virtual void onRelease();

private:
    bool canQueue(const Layer* layer, std::source_location where = std::source_location::current()) const;

    std::string layoutFile_;
    Ref<Layer> pendingLayer_;
    Ref<Layer> currentLayer_;
};
