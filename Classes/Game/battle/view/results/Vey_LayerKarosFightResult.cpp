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

Vey_LayerKarosFightResult::Vey_LayerKarosFightResult(bool won, const RewardValues& box)
    : showsBox_(won && !box.empty()) {
    loadLayout(showsBox_ ? "ccbfiles/gui_bounty_result.ccbi" : "ccbfiles/gui_megawar_result.ccbi");
    showOutcome(won);
    if (!showsBox_) return;
    size_t place = 0;
    for (const RewardTempleteValue& reward : box) {
        if (place == places) break;
        Ref<Node> icon = iconOf(reward);
        if (!icon) continue;
        addCentered(*places_[place++], icon);
        icon->setPositionY(icon->getPosition().y - iconDrop);
    }
    // A box of fewer than five stands in the middle of the row.
    if (place == 0 || place == places) return;
    const float shift = (places_[places - 1]->getPosition().x - places_[place - 1]->getPosition().x) / 2;
    for (size_t i = 0; i < place; ++i) places_[i]->setPositionX(places_[i]->getPosition().x + shift);
}

void Vey_LayerKarosFightResult::bind(LayoutBinder& layout) {
    if (showsBox_) layout.members("m_pNode{}", places_, 0);
    bindExit(layout, "onBackClicked");
}
