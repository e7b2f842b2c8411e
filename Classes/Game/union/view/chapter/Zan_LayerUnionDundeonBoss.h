// The bosses of the chapter under way on the chapter's map, up to ten, each with its blood; a tapped boss
// offers its battle. The map also opens the chapter's rewards and its damage ranking.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"
#include "Game/union/data/UnionChapterMessages.h"

class Zan_NodeUnionDundeonBossUnit;

class Zan_LayerUnionDundeonBoss : public Zan_LayerWindow {
public:
    static constexpr int placeCount = 10;

    explicit Zan_LayerUnionDundeonBoss(int style);

    /// Every boss but that one hides its battle pop-up.
    void canselChapterDundeon(uint32_t bossIndex);
    Zan_NodeUnionDundeonBossUnit* getBoss(int place) const;
    bool isFighting() const { return fighting_; }
    void onRewardClick() { askForRewards(false); }
    void onDamageClick() { askForRewards(true); }

    void onEnter() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showState();
    void askForRewards(bool ranking);
    void onAttacked(const FamilyfightAttackBossResult& reply);
    void onRewards(const FamilyfightInstanceRewardInfoReply& reply);

    int style_;
    bool fighting_ = false;
    bool ranking_ = false;
    Ref<ScrollView> view_;
    std::array<Ref<Zan_NodeUnionDundeonBossUnit>, placeCount> bosses_;
    Member<Node> content_, rewardEffect_;
    Member<Label> attackTimes_;
    std::array<Member<Node>, placeCount> places_;
};
