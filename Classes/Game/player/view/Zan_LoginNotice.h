// The server's current notices: the last stop before the main scene, or an overlay opened later.
#pragma once

#include "Game/ui/view/Zan_LayerWindowEx.h"

class Zan_LoginNotice : public Zan_LayerWindowEx {
public:
    Zan_LoginNotice();
    /// With the button that enters the game.
    static Ref<Scene> scene();
    /// Over the running scene, with a close button.
    static void showOverlay();

    void setFlage(bool isOverlay);
    /// The overlay closes as its close button would; the last stop before the game stays.
    bool onBackKey() override;

private:
    void bind(LayoutBinder& layout) override;
    void onInitDidFinish() override;
    void onResetWnd() override;
    void showNotices();
    void onClickEnterGame();
    void onCloseClick();

    Member<Node> content_, scenery_, closeButton_, enterButton_;
    Ref<ScrollView> list_;
    bool isOverlay_ = false;
};

/// The loading picture, which opens the notices over itself.
class Vey_NoticeTempLayer : public Zan_LayerWindow {
public:
    Vey_NoticeTempLayer();
};
