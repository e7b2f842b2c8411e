// A main scene that is only its two slots and an empty header. Add it to the scene under Tag::mainScene.
#pragma once

#include "Game/ui/view/MainSceneLayer.h"

class BareMainScene : public MainSceneLayer {
public:
    void replaceMainLayer(Ref<Zan_LayerWindow> window) override {
        goLayerHome();
        page = addChild(window);
    }

    void replaceSubLayer(Ref<Zan_LayerWindow> window, bool adjustsHeader) override {
        goLayerHome();
        if (adjustsHeader) header_->setVisible(window->getShowRoleInfoPanel());
        setSubLayer(addChild(window));
    }

    void goLayerHome() override {
        if (getSubLayer()) getSubLayer()->removeFromParent();
        setSubLayer(nullptr);
    }

    Node* getLayerRoleInfoHeader() const override { return header_; }

    Weak<Zan_LayerWindow> page;

private:
    Ref<Node> header_ = make<Node>();
};
