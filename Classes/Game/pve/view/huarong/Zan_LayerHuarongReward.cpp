/*
 * Previews two reward tiers and claims the one that is due. The constructor asks for both views,
 * and the replies carry no mark that is read here, so awaitsNextTier_ sorts them by order of
 * arrival. The claim's reply closes the pop-up whether it succeeded or not. The card class claims
 * through the same request, but sends it as it turns over.
 */
#include "Game/pve/view/huarong/Zan_LayerHuarongReward.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/items/view/Zan_NodeItem.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/monsters/view/Zan_NodeGer.h"
#include "Game/pve/data/HuaRongRules.h"
#include "Game/pve/data/Zan_EventManager.h"
#include "Game/pve/view/huarong/Zan_NodeHuaRong.h"
#include "Game/rewards/data/gainsList.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/placement.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

void claimPassReward() {
    Zan_Message::showWait();
    Zan_EventManager::getInstance()->cs_hron_succ_reward();
}

Ref<Node> monsterIcon(const Vey_GerView& monster) {
    const auto icon = Zan_NodeGer::createwithname(monster.typeID, 1, monster.level, monster.rank);
    if (!icon) return nullptr;
    icon->setNameVisible(true);
    icon->setMenuTouch(true);
    icon->setIsClick(true);
    return icon;
}

}  // namespace

Zan_LayerHuarongReward::Zan_LayerHuarongReward() {
    loadLayout("ccbfiles/gui_huarong_passreward.ccbi");
    const Zan_EventData2& run = huaRongRun();
    const std::vector<int64_t> floors = readPassRewardFloors();
    // Strictly greater, so a floor just reached is not the next one: with rewards at 10, 20 and
    // 30, a player on floor 20 is shown 30. Past the last one the label says that there is none,
    // and without a table it keeps the layout's text.
    const int64_t* next = findIf(floors, [&](int64_t floor) { return floor > run.curDungeonNum; });
    if (!floors.empty()) nextFloor_->setText(next ? format(getText("30000086"), *next) : "暂无");

    // Both listeners are in place before the requests go out.
    listen(&Zan_LayerHuarongReward::sc_reward_view);
    listen(&Zan_LayerHuarongReward::sc_claim);
    // The next tier is asked for first, then the current one. sc_reward_view relies on this order;
    // swapping the two lines would swap the two rows of slots.
    send(HronRewardView{run.star, passRewardTier(run.curDungeonNum, 1)});
    send(HronRewardView{run.star, passRewardTier(run.curDungeonNum, 0)});
}

void Zan_LayerHuarongReward::bind(LayoutBinder& layout) {
    layout.member("m_pNextRewardLevel", nextFloor_);
    layout.members("m_pRewardItem{}", next_);
    layout.members("m_pRewardItemNow{}", current_);
    layout.button("onCommitClicked", claimPassReward);
}

void Zan_LayerHuarongReward::sc_reward_view(const HronRewardViewResult& reply) {
    // The flag is used up even by a failed reply. Otherwise the second view would land in the
    // slots of the next tier.
    const Slots& slots = std::exchange(awaitsNextTier_, false) ? next_ : current_;
    if (reply.result == 1) fill(slots, reply.reward);
}

void Zan_LayerHuarongReward::fill(const Slots& slots, const Zan_RewardData& reward) {
    const RewardValues items = passRewardItems(reward);
    for (size_t index = 0; index < slots.size(); ++index) {
        slots[index]->removeAllChildren();
        // Items fill the slots first and monsters follow: with three items, slot 3 holds the first
        // monster. Whatever goes beyond the fourth slot is not shown, and elementAt gives null
        // when there is nothing left to show.
        if (index < items.size()) {
            addCentered(*slots[index], Zan_NodeItem::create2(items[index].valueID, items[index].number));
        } else if (const Vey_GerView* monster = elementAt(reward.gers, index - items.size())) {
            addCentered(*slots[index], monsterIcon(*monster));
        }
    }
}

void Zan_LayerHuarongReward::sc_claim(const HronSuccRewardResult& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result != HronSuccRewardResult::claimed) {
        // No detail list here, but the pop-up is still removed below.
        Zan_Message::showMessage("领取失败");
    } else if (auto* stage = findAncestor<Zan_NodeHuaRong>()) {
        const RewardValues rewards = reply.reward.convert2TemplateValueArray();
        Zan_MessageList::showMessageDetail(gainsList(getText("20000382"), rewards), stage);
    }
    removeFromParent();
}

Zan_NodeHuarongCard::Zan_NodeHuarongCard(const RewardTempleteValue& reward) : reward_(reward) {
    timelines_ = loadLayout("ccbfiles/obj_general_card2.ccbi").timelines;
    caption_->setText("点击翻开");
}

void Zan_NodeHuarongCard::bind(LayoutBinder& layout) {
    layout.member("m_pCard", picture_);
    layout.member("m_pName", caption_);
    layout.button("onCardClick", &Zan_NodeHuarongCard::turnOver);
}

void Zan_NodeHuarongCard::turnOver() {
    if (!timelines_) return;
    // Taking the timelines away marks the card as turned, so further taps end at the test above
    // and the reward is claimed once.
    std::exchange(timelines_, nullptr)->play("showcard");
    if (reward_.type == RewardKind::monster) {
        NSGameHelper::setMonsterCardDetailByTid(reward_.valueID, 0, {picture_});
    } else {
        NSGameHelper::setItemIconDetailByTid(reward_.valueID, 0, {picture_});
    }
    caption_->setText(gainsList("%s:%d", {reward_}).front().title);
    Zan_EventManager::getInstance()->cs_hron_succ_reward();
}
