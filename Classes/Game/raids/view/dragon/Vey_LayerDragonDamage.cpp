/*
 * Lists a war's players by damage, alone in one window and together with the reward boxes in
 * another. The boxes window works on its own copy of the boxes: a click sends a request through
 * the manager, at once for the first box and after a confirmation for the others, and a good reply
 * marks the box as used and redraws. The number of the box travels from the request to the reply
 * in opening_, because the reply handler takes it from there.
 */
#include "Game/raids/view/dragon/Vey_LayerDragonDamage.h"

#include "Common/text/Format.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/showRewards.h"
#include "Game/raids/data/RaidDamage.h"
#include "Game/raids/data/Vey_DragonManager.h"
#include "Game/raids/view/boss/BossRewards.h"
#include "Game/raids/view/dragon/Vey_NodeDragonDamage.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"

namespace {

Vey_DragonManager& dragon() {
    return *Vey_DragonManager::getInstance();
}

}  // namespace

void DragonDamageList::show(Node* holder, bool ownByKey) {
    std::vector<Vey_Carlos_Player> players;
    for (const auto& [key, player] : dragon().players()) players.push_back(player);
    const RaidPlayerKey myKey = dragon().getMyPlayer().key();
    const auto myRole = static_cast<int32_t>(Zan_RoleData::getInstance()->getUID());
    // The label is made on the first call and kept, so later calls only move it and switch it on
    // or off.
    if (!noneYet_) {
        const auto line = make<Label>("还没有伤害记录", 22);
        line->setColor(Color{200, 190, 220});
        holder->addChild(line, 1);
        noneYet_ = line;
    }
    noneYet_->setPosition(holder->getContentSize().center());
    // This must stand before the rows are shown: the next call moves the players away, and the
    // vector could no longer tell whether there were any.
    noneYet_->setVisible(players.empty());
    rows_.show(holder, sortByDamage(std::move(players), dragon().roles()),
               [ownByKey, myKey, myRole](const Vey_Carlos_Player& player) -> Ref<Node> {
                   const bool mine = ownByKey ? player.key() == myKey : player.roleID == myRole;
                   auto row = make<Vey_NodeDragonDamage>(mine ? Vey_NodeDragonDamage::own
                                                              : Vey_NodeDragonDamage::other);
                   row->setData(player);
                   return row;
               });
}

// The ranking

Vey_LayerDragonDamage::Vey_LayerDragonDamage(int raid) : raid_(raid) {
    loadLayout("ccbfiles/gui_dragon_damagerank.ccbi");
}

void Vey_LayerDragonDamage::bind(LayoutBinder& layout) {
    layout.member("m_pNodeContent", content_);
    layout.button("onCloseClick", [this] { popLayer(Reset::no); });
}

void Vey_LayerDragonDamage::onResetWnd() {
    list_.show(content_, false);
}

// The boxes

Vey_LayerDragonReward::Vey_LayerDragonReward(DragonRewardMode mode) : mode_(mode) {
    loadLayout("ccbfiles/gui_dragon_box.ccbi");
    // The caption can be set only after loadLayout, as bind fills closeCaption_ from the layout.
    // At the end of a war the layout's own text stays.
    if (mode_ != DragonRewardMode::endOfWar) closeCaption_->setText("确定");
    listen<BossRaidOpenBoxReply>(dragonRaid.openRewardBox.reply,
                                 [this](const auto& reply) { onOpened(reply); });
}

void Vey_LayerDragonReward::bind(LayoutBinder& layout) {
    layout.member("m_pNodeContent", content_);
    layout.members("m_pRewardName{}", names_, 0);
    layout.members("m_pMenuImage{}", images_, 0);
    layout.members("m_pRewardNeed{}", costs_, 1);
    layout.member("m_pButtonCaption", closeCaption_);
    layout.buttons("onRewardClick{}", static_cast<int>(boxCount), &Vey_LayerDragonReward::onRewardClick, 0);
    layout.button("onCloseClick", &Vey_LayerDragonReward::onCloseClick);
}

// Takes a copy, so onOpened has to mark an opened box both here and in the manager.
void Vey_LayerDragonReward::setData(std::span<const Vey_DragonReward> boxes) {
    boxes_.assign(boxes.begin(), boxes.end());
    dirty();
}

void Vey_LayerDragonReward::onResetWnd() {
    for (size_t i = 0; i < boxCount; ++i) {
        const Vey_DragonReward* box = elementAt(boxes_, i);
        names_[i]->setVisible(box != nullptr);
        images_[i]->setVisible(box != nullptr);
        if (!box) continue;
        NSGameHelper::setNameByStar(names_[i], box->text, box->rank);
        // isOpen means that the box can still be opened; a box already taken is darkened.
        images_[i]->setColor(box->isOpen ? Color{} : Color{120, 120, 120});
        // The first box has no price label, so the labels lag by one: box 2 at index 1 writes to
        // costs_[0].
        if (i > 0) costs_[i - 1]->setText(shown::count(box->cost));
    }
    list_.show(content_, true);
}

void Vey_LayerDragonReward::onRewardClick(int index) {
    const Vey_DragonReward* box = elementAt(boxes_, index);
    if (!box) return;
    // Having exactly the price is enough: 50 diamonds pay for a box of 50.
    if (Zan_RoleData::getInstance()->getDiamonds() < box->cost) return Zan_Message::showMessage("钻石不足");
    if (!box->isOpen) return;
    if (index == 0) {
        opening_ = 1;
        return dragon().cs_carlos_relic_open_reward_box(1);
    }
    // Requests number the boxes from 1, so a click on index 1 waits as box 2. It stays in
    // awaiting_ until the player confirms, and a cancel leaves opening_ untouched.
    awaiting_ = index + 1;
    Zan_Message::showConfirm({.title = "提示",
                              .text = format("您是否花费%d钻领取宝箱？", box->cost),
                              .cancel = "取消",
                              .onOk = guarded(this, [this] { goBuyReward(); })});
}

void Vey_LayerDragonReward::goBuyReward() {
    opening_ = awaiting_;
    dragon().cs_carlos_relic_open_reward_box(static_cast<uint8_t>(opening_));
}

void Vey_LayerDragonReward::onOpened(const BossRaidOpenBoxReply& reply) {
    // A reply that showOpenedBox turns down changes nothing, so the box stays open for another
    // try.
    if (!showOpenedBox(*this, reply)) return;
    if (Vey_DragonReward* box = elementAt(boxes_, opening_ - 1)) box->isOpen = false;
    // The manager's own record is marked too, or a window opened later would copy the box as still
    // unopened. The bounds are checked because its list may differ in length from the copy here.
    const std::span<Vey_DragonReward> kept = dragon().getRewardArray();
    if (opening_ >= 1 && static_cast<size_t>(opening_) <= kept.size()) kept[opening_ - 1].isOpen = false;
    dirty();
}

void Vey_LayerDragonReward::onCloseClick() {
    if (mode_ != DragonRewardMode::endOfWar) return popLayer(Reset::yes);
    leaveWarForHome();
}
