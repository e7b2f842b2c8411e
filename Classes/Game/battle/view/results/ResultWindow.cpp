/*
 * Turns rewards and drops into centred icons, and lets a result window leave the battle once. Two
 * lists are handled: plain reward values go into holders that the caller supplies, and a fight's
 * drops go into a strip with its own slots and names. Both fill their places from the front
 * without gaps. Every way out ends in the same leave, which guards itself with a flag.
 */
#include "Game/battle/view/results/ResultWindow.h"

#include "Game/battle/data/FightOutcome.h"
#include "Game/battle/data/FightReward.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/ItemTemplete.h"
#include "Game/items/view/Zan_NodeItem.h"
#include "Game/monsters/data/GerTemplete.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/Zan_NodeGer.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"

// With five holders and an item, a reward of another kind and a monster, it fills holders 0 and 1
// and returns 2.
size_t ResultWindow::showRewardIcons(std::span<Member<Node>> holders, const RewardValues& rewards) {
    constexpr float iconDrop = 14;
    size_t filled = 0;
    for (const RewardTempleteValue& reward : rewards) {
        if (filled == holders.size()) break;
        Ref<Node> icon;
        if (reward.type == RewardKind::monster)
            icon = Zan_NodeGer::createwithname(reward.valueID, reward.number, 0, 0);
        if (reward.type == RewardKind::item) icon = Zan_NodeItem::create2(reward.valueID, reward.number);
        if (!icon) continue;
        addCentered(*holders[filled++], icon);
        // The drop is taken from the centred position, so the icon has to be centred first.
        icon->setPositionY(icon->getPosition().y - iconDrop);
    }
    return filled;
}

bool ResultWindow::leave(kSceneTipLayerType screen) {
    // The exchange tests and sets the flag in one step: a second tap, or a timeline that ends
    // after a tap, gets false and changes nothing.
    if (std::exchange(leaving_, true)) return false;
    // Stored before the battle is left, so that it is there for whatever opens next. With none, an
    // earlier choice stays as it was.
    if (screen != kSceneTipLayerType::none) Zan_RoleData::getInstance()->setWillShowLayer(screen);
    leaveBattle();
    return true;
}

void ResultWindow::bindExit(LayoutBinder& layout, std::string_view selector, kSceneTipLayerType screen) {
    layout.button(selector, [this, screen] { leave(screen); });
}

void DropStrip::bind(LayoutBinder& layout) {
    layout.member("dropRow", row_);
    layout.members("dropSlot{}", slots_);
    layout.members("item{}", holders_);
    layout.members("name{}", names_);
}

void DropStrip::show(const p_reward& reward) {
    const auto* monsters = Zan_GerManager::getInstance();
    size_t place = 0;
    for (const FightDrop& drop : reward.dropList()) {
        if (place == length) break;
        // A count below 1 marks a monster, whose type, level and rank matter; a count of 3 is an
        // item shown with a 3.
        if (drop.count < 1) {
            const GerTemplete* kind = monsters->getGerTempleteByID(drop.typeID);
            // A type that is not found takes no place, so the next drop moves up; place advances
            // only once an icon is in.
            if (!kind) continue;
            addCentered(*holders_[place], Zan_NodeGer::create(drop.typeID, drop.level, drop.rank));
            NSGameHelper::setNameByStar(names_[place++], kind->nameAtRank(drop.rank), kind->star);
        } else if (const ItemTemplete* kind = ItemManager::getInstance()->getItemTempleteByID(drop.typeID)) {
            const auto icon = Zan_NodeItem::create(drop.typeID);
            icon->setNum(drop.count);
            addCentered(*holders_[place], icon);
            NSGameHelper::setNameByStar(names_[place++], kind->name, kind->itemStar);
        }
    }
    // The strip fills from the left, so three drops show slots 0 to 2 and hide 3 and 4.
    for (size_t slot = 0; slot < length; ++slot) slots_[slot]->setVisible(slot < place);
    row_->setVisible(place > 0);
}
