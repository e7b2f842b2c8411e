// Asks for a new name for the trainer or their union. Open it once the rename manager has the terms.
#pragma once

#include "Game/player/data/ProfileMessages.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerChangeName : public Zan_LayerWindow {
public:
    explicit Zan_LayerChangeName(RenameKind kind);
    ~Zan_LayerChangeName() override;

    /// The back key cancels, as the cancel button does: the dialog has no close button of its own.
    bool onBackKey() override {
        popLayer(Reset::no);
        return true;
    }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onOKClicked();
    void sc_role_chg_name(const RoleChgNameResult& reply);

    RenameKind kind_;
    Member<Node> freePanel_, paidPanel_;
    Member<Sprite> cardIcon_;
    Member<Label> freeTimes_, cardName_, cardsNeeded_, cardsOwned_;
    Member<EditBox> name_;
};
