#include "Game/battle/view/results/Vey_LayerKarosFightResult.h"

#include "Game/items/view/Zan_NodeItem.h"
#include "Game/monsters/view/Zan_NodeGer.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"

namespace {

constexpr float iconDrop = 14;

Ref<Node> iconOf(const RewardTempleteValue& reward) {
    switch (reward.type) {
        case RewardKind::monster: return Zan_NodeGer::createwithname(reward.valueID, reward.number, 0, 0);
        case RewardKind::item: return Zan_NodeItem::create2(reward.valueID, reward.number);
        case RewardKind::none: break;
    }
    return nullptr;
}

}  // namespace

Vey_LayerKarosFightResult::Vey_LayerKarosFightResult(bool won, const RewardValues& box) {
    loadLayout("ccbfiles/gui_megawar_result.ccbi");
    showOutcome(won);
    const bool showsBox = won && !box.empty();
    boxRow_->setVisible(showsBox);
    if (!showsBox) return;
    outcome_->setText("首领宝箱已开启，可在悬赏通缉中领取");
    size_t place = 0;
    for (const RewardTempleteValue& reward : box) {
        if (place == places) break;
        Ref<Node> icon = iconOf(reward);
        if (!icon) continue;
        addCentered(*places_[place++], icon);
        icon->setPositionY(icon->getPosition().y - iconDrop);
    }
}

void Vey_LayerKarosFightResult::bind(LayoutBinder& layout) {
    layout.member("m_pTextOutcome", outcome_);
    layout.member("m_pNodeRewards", boxRow_);
    layout.members("m_pNode{}", places_, 0);
    bindExit(layout, "onBackClicked");
}
