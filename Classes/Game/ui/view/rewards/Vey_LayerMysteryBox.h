// The notice of a surprise reward, with the shop manager's title and text and up to three icons.
#pragma once

#include "Game/player/data/RewardTempleteValue.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerMysteryBox : public Zan_LayerWindow {
public:
    /// For a PVP window on entering: takes the shop manager's waiting rewards, if any, and shows them.
    static void showWaitingOn(Node& window);

    explicit Vey_LayerMysteryBox(const RewardValues& rewards);

private:
    void bind(LayoutBinder& layout) override;
    /// The key closes the notice as its confirm does; the icons beside it show what they are.
    bool onBackKey() override {
        removeFromParent();
        return true;
    }

    std::array<Member<Node>, 3> slots_;
    Member<Label> title_;
    Member<Label> content_;
};
