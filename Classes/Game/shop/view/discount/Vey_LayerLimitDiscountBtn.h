// The home page's limited-discount button: shown while the first discount activity runs, marked while
// something is left to claim or exchange, and opening the discount window of the activity it picks.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerLimitDiscountBtn : public Zan_LayerWindow {
public:
    Vey_LayerLimitDiscountBtn();

    /// Tells the discount manager whether the button shows; nothing while the home page is off the screen.
    void updatetime();
    void ShowNotice(bool shown);

private:
    void bind(LayoutBinder& layout) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onChatClick();

    Member<Sprite> sprite_;
    Member<Node> notice_;
};

/// The discount window of an activity, over everything; nothing when one is open.
void openDiscountWindow(const struct p_activity_unit& activity);
