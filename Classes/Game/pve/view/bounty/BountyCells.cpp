/*
 * Draws a bounty boss and its reward box. Both cells look their unit up in the manager by chapter
 * id on each redraw, and hide while it is missing or not open. Clicks send requests or open
 * pop-ups but change no progress themselves, so a defeat or a claimed reward shows only at the
 * next redraw. A boss clicked with no challenges left leads to the offer to buy one.
 */
#include "Game/pve/view/bounty/BountyCells.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/CardDressing.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pve/data/Vey_BountyManager.h"
#include "Game/pve/view/StopMap.h"
#include "Game/rewards/view/showChest.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/NSGameHelper.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/MenuItem.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

Vey_BountyManager& bounty() {
    return *Vey_BountyManager::getInstance();
}

}  // namespace

void offerBountyChallenge(std::string title, std::string_view pattern) {
    // The list's length limits the purchases: with 5 prices, the player who has bought 5 times is
    // refused. This comes before the price is asked for, since there is none beyond the list.
    if (bounty().getAllreadyBuyTimes() >= bounty().getGoldLlistLength())
        return Zan_Message::showMessage(getText("21000008"));
    const int price = bounty().getBuyNeed();
    // Having exactly the price is enough. The purchase is requested only when the player confirms.
    if (Zan_RoleData::getInstance()->getDiamonds() < price) return Zan_Message::showMessage("钻石不足");
    Zan_Message::showConfirm({.title = std::move(title),
                              .text = format(pattern, price),
                              .ok = "购买",
                              .cancel = "取消",
                              .onOk = [] { bounty().cs_bounty_buy_times(); }});
}

Vey_NodeBountyDungeon::Vey_NodeBountyDungeon(const Vey_BountyUnitInfo& boss) : bossId_(boss.chapterID) {
    timelines_ = Timelines::of(loadLayout("ccbfiles/obj_rewardchapter_unit.ccbi").root);
    // fightPanel_ is bound by the load above, so its content can be added only now.
    addCentered(*fightPanel_, engine::readLayout("ccbfiles/obj_union_chapter_open.ccbi").root);
    showBoss(boss);
}

void Vey_NodeBountyDungeon::bind(LayoutBinder& layout) {
    layout.member("m_pButtonDungeon", button_);
    layout.member("m_pChapterName", name_);
    layout.member("m_pNodeContent", figure_);
    layout.member("m_pNodeDead", deadMark_);
    layout.member("m_pNodeFight", fightPanel_);
    layout.member("m_pEnchantEffect", glowHolder_);
    layout.members("m_pPart{}", particles_, 0);
    layout.button("onDungeonClick", &Vey_NodeBountyDungeon::onDungeonClick);
    layout.button("onBattleClick", &Vey_NodeBountyDungeon::onBattleClick);
}

Node* Vey_NodeBountyDungeon::getShowSprite() const {
    return pictureOf(*button_);
}

void Vey_NodeBountyDungeon::showBoss(const Vey_BountyUnitInfo& boss) {
    name_->setText(boss.name);
    const GerTemplete* kind =
        Zan_GerManager::getInstance()->getGerTempleteByID(static_cast<uint16_t>(boss.icon));
    // The name is shown in any case, but the picture, colour and glow all come from the kind.
    if (!kind) return;
    engine::loadSheet("pic_1.plist");
    NSGameHelper::setSpriteFrame(pictureOf(*button_), kind->getGerCard());
    NSGameHelper::setColorByStar(name_, kind->star);
    CardDressing::addEnchantGlow(*glowHolder_, kind->enchantType);
}

void Vey_NodeBountyDungeon::redraw() {
    const Vey_BountyUnit* unit = bounty().getUnitByID(bossId_);
    setVisible(unit && unit->isOpen());
    // Being visible implies that the unit was found, so it can be used below without another
    // check.
    if (!isVisible()) return;

    // Keeps what this cell showed before, to tell a fresh defeat from an old one. Alive and then
    // dead plays the death once. On the next redraw the boss was dead already, so the figure and
    // its particles are simply hidden. The same happens when there are no timelines to play.
    const Seen before = std::exchange(seen_, unit->isDefeated() ? Seen::dead : Seen::alive);
    deadMark_->setVisible(seen_ == Seen::dead);
    // While the boss lives, the fight panel stays as the player's clicks left it.
    if (seen_ == Seen::alive) return;
    fightPanel_->setVisible(false);
    if (before == Seen::alive && timelines_) return timelines_->play("dead");
    figure_->setVisible(false);
    for (const Member<Node>& particles : particles_) particles->setVisible(false);
}

void Vey_NodeBountyDungeon::onDungeonClick() {
    // A dead boss does not react, or a click would bring back the panel that redraw has hidden.
    if (seen_ == Seen::alive) fightPanel_->setVisible(!fightPanel_->isVisible());
}

void Vey_NodeBountyDungeon::onBattleClick() {
    if (bounty().getRestTimes() != 0) return bounty().cs_bounty_changllenge(bossId_);
    offerBountyChallenge("次数不足", getText("21000007"));
}

Vey_NodeBountyBox::Vey_NodeBountyBox(Vey_BountyUnitInfo boss) : boss_(std::move(boss)) {
    // The sheet is loaded before the layout and before redraw picks one of the box's pictures.
    if (const std::string& sheet = bounty().getResourceFile(); !sheet.empty()) engine::loadSheet(sheet);
    loadLayout("ccbfiles/obj_rewardchapter_box.ccbi");
}

void Vey_NodeBountyBox::bind(LayoutBinder& layout) {
    layout.member("m_pReward", box_);
    layout.button("onRewardClick", &Vey_NodeBountyBox::onRewardClick);
}

Node* Vey_NodeBountyBox::getShowSprite() const {
    return pictureOf(*box_);
}

void Vey_NodeBountyBox::redraw() {
    const Vey_BountyUnit* unit = bounty().getUnitByID(boss_.chapterID);
    setVisible(unit && unit->isOpen());
    if (!isVisible()) return;
    earned_ = unit->isDefeated();
    // A reward counts as claimed only after a defeat. An undefeated boss shows the normal box, a
    // defeated one the open box, and with isGetReward at 1 the empty one.
    claimed_ = earned_ && unit->isGetReward == 1;
    const std::string& picture = claimed_ ? boss_.empty : earned_ ? boss_.open : boss_.normal;
    NSGameHelper::setSpriteFrame(pictureOf(*box_), picture);
}

// The chest opens at any stage, with the flags of the last redraw. The claim captures the id by
// value, so it does not need this cell to be alive.
void Vey_NodeBountyBox::onRewardClick() {
    showChest({.title = "宝箱",
               .rewards = bounty().getChapterRewardByID(boss_.rewardID),
               .earned = earned_,
               .claimed = claimed_,
               .onClaim = [id = boss_.rewardID] { bounty().cs_bounty_buy_get_reward(id); }});
}
