// Asks how many of a refill item to use.
#pragma once

#include "Game/items/view/rows/Zan_NodeItemUnit.h"
#include "Game/ui/view/CountStepper.h"

class Vey_LayerMutilUseRecharge : public Zan_LayerWindow {
public:
    explicit Vey_LayerMutilUseRecharge(uint64_t uid);

    /// The row that is to get the reply, if it is still there.
    void setDelegate(Zan_NodeItemUnit* row) { delegate_ = row; }

private:
    void bind(LayoutBinder& layout) override;
    void onMultiBuyClick();

    CountStepper count_;
    Member<Node> iconHolder_;
    Weak<Zan_NodeItemUnit> delegate_;
    uint64_t uid_;
};
