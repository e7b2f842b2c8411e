// The notice of a surprise reward, with a title and a text and up to three icons.
#pragma once

#include "Game/player/data/RewardTempleteValue.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerMysteryBox : public Zan_LayerWindow {
public:
    /// For a PVP window on entering: takes the shop manager's waiting rewards, if any, and shows them. The
    /// shop defines it.
    static void showWaitingOn(Node& window);
    /// Whether the shop manager holds rewards that wait to be shown.
    static bool anyWaiting();

    /// An empty title or text keeps the layout's.
    explicit Vey_LayerMysteryBox(const RewardValues& rewards, std::string_view title = {},
                                 std::string_view text = {});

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
