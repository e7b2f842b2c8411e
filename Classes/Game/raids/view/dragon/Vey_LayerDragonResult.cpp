#include "Game/raids/view/dragon/Vey_LayerDragonResult.h"

#include "Game/items/view/Zan_NodeItem.h"
#include "Game/monsters/view/Zan_NodeGer.h"
#include "Game/ui/view/placement.h"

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

Vey_LayerDragonResult::Vey_LayerDragonResult(bool won, const RewardValues& rewards) {
    loadLayout("ccbfiles/gui_dragon_result.ccbi");
    showOutcome(won);
    size_t place = 0;
    for (const RewardTempleteValue& reward : rewards) {
        if (place == places) break;
        Ref<Node> icon = iconOf(reward);
        if (!icon) continue;
        addCentered(*places_[place++], icon);
        icon->setPositionY(icon->getPosition().y - iconDrop);
    }
}

void Vey_LayerDragonResult::bind(LayoutBinder& layout) {
    layout.members("m_pNode{}", places_, 0);
    bindExit(layout, "onBackClicked");
}
