// The main scene's layer as features and the window framework see it: two slots under the role header.
#pragma once

#include "Game/ui/RunningScene.h"
#include "Game/ui/view/BackTrail.h"
#include "Game/ui/view/CommandBarRequests.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "engine/scene/Director.h"

class MainSceneLayer : public Zan_LayerWindow {
public:
    /// Null while another scene runs.
    static MainSceneLayer* running() {
        const Scene* scene = engine::runningScene();
        return scene ? scene->getChildByTag<MainSceneLayer>(Tag::mainScene) : nullptr;
    }

    /// Closes any feature window and shows a full page.
    virtual void replaceMainLayer(Ref<Zan_LayerWindow> page) = 0;
    /// Shows a feature window in place of the page. With `adjustsHeader` the window decides whether the role
    /// header shows. The window on show is `getSubLayer()`.
    virtual void replaceSubLayer(Ref<Zan_LayerWindow> window, bool adjustsHeader) = 0;
    /// Closes any feature window and brings the page back.
    virtual void goLayerHome() = 0;
    /// May be null.
    virtual Node* getLayerRoleInfoHeader() const = 0;

    /// The screens that the player came through, for the close buttons to lead back along.
    static BackTrail& trail() { return *BackTrail::getInstance(); }
    /// Opens a screen that is not opened by its entrance: `open` opens it now, and again when the player
    /// comes back to it. Does nothing while another scene runs.
    static void openScreen(std::string key, const std::function<void()>& open) {
        MainSceneLayer* main = running();
        if (!main) return;
        main->trail().expect({std::move(key), open}, false);
        open();
    }
};

/// For windows that take the whole screen. Does nothing in a scene without a command bar.
inline void setCommandBarVisible(bool visible) {
    commandBar::requests() = {commandBar::requests().count + 1, visible};
    const Scene* scene = engine::runningScene();
    if (Node* bar = scene ? scene->getChildByTag(Tag::commandBar) : nullptr) bar->setVisible(visible);
}
