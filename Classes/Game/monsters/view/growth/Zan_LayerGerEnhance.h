// The rank-up window: a monster consumes another of its star, and coins, to rise within its form.
#pragma once

#include "Game/monsters/view/growth/RankUpWindow.h"
#include "Game/monsters/view/growth/StatColumn.h"
#include "Game/monsters/view/list/GerRowHosts.h"

class Zan_LayerGerEnhance : public RankUpWindow, public RankUpTaker {
public:
    explicit Zan_LayerGerEnhance(uint64_t uid);

    // From the rows of the pickers.

    void resetGerID(uint64_t uid) override;
    void resetCostGerID(uint64_t uid) override;

    void onEnter() override;

private:
    struct PartnerBonus {
        Member<Label> attack, hp;
        void show(int star, int rank);
    };

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onRankedUp() override;

    const GerData* material() const;
    const GerData* getCoseGer(const GerData& target);
    void forgetMaterial();
    void showEmpty();
    void showMaterial(const GerData* material, int star);

    void onChangeGerClicked();
    void onChangeCostClicked();
    void onCommitClicked();
    void onCommit();
    void openSpecialRankUp();

    StatColumn before_, after_;
    PartnerBonus bonusBefore_, bonusAfter_;
    Member<Node> bar_, materialIcon_, materialPart_, coinPart_, bonusPart_, noBonusPart_;
    Member<Label> materialName_, cost_;
    Member<Button> change_, commit_;
    std::array<Member<Node>, 3> effects_;
    /// Empty until one is picked; 0 when the pick found none.
    std::optional<uint64_t> materialUid_;
};
