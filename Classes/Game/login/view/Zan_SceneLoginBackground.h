// The title picture, over which the update screen and the login open. First it asks whether the store
// has a newer app.
#pragma once

#include "Game/login/data/StoreUpdate.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "engine/platform/Http.h"

class Zan_SceneLoginBackground : public Zan_LayerWindow {
public:
    static Ref<Scene> scene();

private:
    void init() override;
    void bind(LayoutBinder& layout) override;

    void sendMainVersionCheck();
    void onVersionCheckReply(const engine::HttpResponse& response);
    void offerUpdate(std::function<void()> onUpdate, std::function<void()> onCancel, std::string_view text);
    void onUpdateClick();
    void enterVersionLayer();

    Member<Label> version_;
    Member<Node> title_;
    StoreUpdate update_;
};
