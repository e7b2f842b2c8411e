// What the windows at the end of a battle share: the timeline of victory or defeat, the drops, and leaving.
#pragma once

#include "Game/battle/data/FightReward.h"
#include "Game/player/data/RewardTempleteValue.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/view/Zan_LayerWindow.h"

#include <span>

class ResultWindow : public Zan_LayerWindow {
protected:
    void showOutcome(bool won) { timelines()->play(won ? "win" : "lose"); }
    /// Leaves the battle, for the main scene to open that screen. False, and nothing more, once it has left.
    bool leave(kSceneTipLayerType screen = kSceneTipLayerType::none);
    bool hasLeft() const { return leaving_; }
    void bindExit(LayoutBinder& layout, std::string_view selector,
                  kSceneTipLayerType screen = kSceneTipLayerType::none);
    /// The rewards' icons in the holders, in order, each a little below its holder's middle; a reward of a
    /// kind that this client does not show takes no holder. Returns how many holders it filled.
    static size_t showRewardIcons(std::span<Member<Node>> holders, const RewardValues& rewards);

private:
    bool leaving_ = false;
};

/// The first five drops of a fight, each with its name; a slot without a drop does not show.
class DropStrip {
public:
    void bind(LayoutBinder& layout);
    void show(const p_reward& reward);

private:
    static constexpr size_t length = 5;

    Member<Node> row_;
    std::array<Member<Node>, length> slots_;
    std::array<Member<Node>, length> holders_;
    std::array<Member<Label>, length> names_;
};
