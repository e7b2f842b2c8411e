// Gives a guest's progress a name and a password, or registers a new account. It floats over any scene.
#pragma once

#include "Game/login/data/AccountService.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_SceneRegist : public Zan_LayerWindow {
public:
    enum class Mode { bindGuest, registration };

    explicit Zan_SceneRegist(Mode mode);

private:
    void bind(LayoutBinder& layout) override;
    void onCommitClicked();
    void onReply(const Account& account, int result);
    void showFailure(int result) const;
    void onCloseClick();

    Member<EditBox> account_, password_, confirmation_, phone_;
    Mode mode_;
};
