/*
 * Shows one dungeon from its own copy of the record, which each redraw refreshes from the map
 * window found among its ancestors. The boss and the rewards are drawn once, in the constructor;
 * tries, stars and the right to sweep are drawn anew in onResetWnd. Fights and sweeps are handed
 * to the map, which sends the requests, so without such an ancestor those buttons start nothing.
 * The replies are heard here as well, mainly to close the pop-up.
 */
#include "Game/pve/view/campaign/Vey_LayerDoungenDetail.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/Zan_NodeItem.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/data/unionTechnologyBonus.h"
#include "Game/pve/data/CampaignRules.h"
#include "Game/pve/view/campaign/Vey_LayerAbsolvedTeam.h"
#include "Game/pve/view/campaign/Vey_LayerDungeonUnit.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelper.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/Button.h"
#include "engine/nodes/Sprite.h"

namespace {

const Zan_RoleData& role() {
    return *Zan_RoleData::getInstance();
}

// Put together from the role at each call, so a changed world level counts without being stored
// here.
WorldLevel worldLevel() {
    return {role().getWorldMaxLevel(), role().getWorldN(), role().getWorldDiff()};
}

constexpr std::string_view sweepableText = "已三星通关，可以直接扫荡";
constexpr std::string_view sweepLaterText = "已三星通关，VIP%d或训练师%d级后可以扫荡";

// Either level will do. If the needs were VIP 3 or trainer 40, a trainer of level 40 without VIP
// may sweep, and so may a VIP 3 of level 10.
bool maySweep() {
    const UnlockLevels& needs = role().getUnlockLevels();
    return role().getVipLevel() >= needs.sweepVip || role().getLevel() >= needs.sweep;
}

}  // namespace

Vey_LayerDoungenDetail::Vey_LayerDoungenDetail(Zan_DungeonData dungeon) : dungeon_(std::move(dungeon)) {
    loadLayout("ccbfiles/gui_chapter_dungeon_details.ccbi");
    showBoss();
    // Fills shownExp_, from which onResetWnd later reckons the extra experience, so it has to come
    // before the first redraw.
    showRewards();

    redrawOn({BattleResetDungeonResult::id});
    // The result is not looked at: a refused sweep closes the pop-up too, and the map tells the
    // player why.
    onArrival({BattleDungeonRaidsResult::id}, [this] { popLayer(Reset::no); });
    listen<BattleChallengeReply>([this](const auto& reply) {
        // Lack of energy is the one outcome that keeps the pop-up open, so the player can try
        // again from here.
        if (reply.result != BattleChallengeReply::noEnergy) popLayer(Reset::no);
    });
    // Updates just the world level and the extra experience, by announcedExtraExp and not by the
    // extraExp that a redraw uses.
    onArrival({BattleWorldReply::id},
              [this] { showExtraExp(worldLevel().announcedExtraExp(role().getLevel(), shownExp_)); });
}

void Vey_LayerDoungenDetail::bind(LayoutBinder& layout) {
    layout.member("m_pGer", boss_);
    layout.member("m_pName", name_);
    layout.member("m_pLevelAdjust", level_);
    layout.members("m_pStar{}", stars_, 0);
    layout.member("m_pLeftTime", tries_);
    layout.member("m_pCost", cost_);
    layout.member("m_pDrop1", expIcon_);
    layout.member("m_pDrop1Num", exp_);
    layout.member("m_pDrop2Num", coins_);
    layout.member("m_pExtraExp", extraExp_);
    layout.member("m_pWordLevel", worldLevel_);
    layout.members("m_pNodeDrop{}", drops_, 0);
    layout.member("m_pButtonName", fightButton_);
    layout.member("m_pButtonSweep", sweepButton_);
    layout.member("m_pNodeFight", sweepable_);
    layout.member("m_pNodeNotFight", notSweepable_);
    layout.button("onCloseClick", [this] { popLayer(Reset::no); });
    layout.button("onGoteamClick", [this] { pushLayer(make<Vey_LayerAbsolvedTeam>(), Push::onTop); });
    layout.button("onFightClick", &Vey_LayerDoungenDetail::onFightClick);
    layout.button("onSweepClick", &Vey_LayerDoungenDetail::onSweepClick);
}

void Vey_LayerDoungenDetail::showBoss() {
    name_->setText(dungeon_.name);
    level_->setText(format(getText("20000493"), dungeon_.dungeonLevel));
    const GerTemplete* boss =
        Zan_GerManager::getInstance()->getGerTempleteByID(static_cast<uint16_t>(dungeon_.dungeonIcon));
    // For an unknown boss the picture and the colour of the name stay as the layout has them; the
    // texts are already set.
    if (!boss) return;
    NSGameHelper::setSpriteFrame(boss_, boss->getGerCard());
    NSGameHelper::setColorByStar(name_, boss->star);
}

void Vey_LayerDoungenDetail::showRewards() {
    constexpr uint32_t campaignTechnology = 109;
    const ItemManager& items = *ItemManager::getInstance();
    size_t holder = 0;
    for (const uint16_t drop : {dungeon_.dropItem1, dungeon_.dropItem2}) {
        // The holder moves on only for an item that exists. If the first drop is unknown and the
        // second is not, the second sits in holder 0 and leaves no gap.
        if (items.getItemTempleteByID(drop)) addCentered(*drops_[holder++], Zan_NodeItem::create(drop));
    }
    if (const ItemTemplete* exp = items.getItemTempleteByID(CurrencyItem::roleExp))
        NSGameHelper::setSpriteFrame(expIcon_, exp->icon);

    const int32_t bonus = unionTechnologyBonus(campaignTechnology);
    // Kept with the union bonus included, because the world level's extra is reckoned on this sum
    // and not on the bare figure of the dungeon.
    shownExp_ = withUnionBonus(dungeon_.expRole, bonus);
    exp_->setText(shown::count(shownExp_));
    coins_->setText(shown::count(withUnionBonus(dungeon_.coin, bonus)));
}

void Vey_LayerDoungenDetail::onResetWnd() {
    const auto* map = findAncestor<Vey_LayerDungeonUnit>();
    // Without a map, or if the map does not know the dungeon, the last copy stays in use.
    if (const Zan_DungeonData* live = map ? map->queryDungeonDataById(dungeon_.id) : nullptr)
        dungeon_ = *live;

    tries_->setText(shown::countOf(dungeon_.leftTime, dungeon_.maxTimes));
    cost_->setText(shown::count(dungeon_.costEnergy));
    // Only the title changes when the tries run out. A click still goes to the map, where the
    // failure reply may offer a reset.
    fightButton_->setTitle(getText(dungeon_.leftTime > 0 ? "20000378" : "20000379"));
    // A score of 2 shows stars 0 and 1 and hides star 2.
    for (int index = 0; const Member<Node>& star : stars_) star->setVisible(index++ < dungeon_.bestScore);
    const bool isPerfect = dungeon_.bestScore >= Vey_DungeonInfo::topScore;
    // Shown for full stars even to a trainer who may not sweep yet; onSweepClick then explains
    // what is needed.
    sweepButton_->setVisible(isPerfect);
    sweepable_->setVisible(isPerfect);
    notSweepable_->setVisible(!isPerfect);
    // Three stars promise a sweep only to a trainer who may sweep.
    const UnlockLevels& needs = role().getUnlockLevels();
    sweepable_->setText(maySweep() ? std::string(sweepableText)
                                   : format(sweepLaterText, needs.sweepVip, needs.sweep));
    showExtraExp(worldLevel().extraExp(role().getLevel(), shownExp_));
}

void Vey_LayerDoungenDetail::showExtraExp(std::optional<int64_t> extra) {
    worldLevel_->setText(shown::level(role().getWorldMaxLevel()));
    // No value hides the label and leaves its old text; a value of 120 reads "(+120)".
    extraExp_->setVisible(extra.has_value());
    if (extra) extraExp_->setText(std::string("(+") + shown::count(*extra) + ")");
}

void Vey_LayerDoungenDetail::onFightClick() {
    if (Zan_TeamData::getInstance()->isTeamNone()) return;
    // The guide's step is completed first, because onBattleClicked may go straight on to the
    // challenge, which pauses the guide.
    completeOpenTutorialStep();
    if (auto* map = findAncestor<Vey_LayerDungeonUnit>()) map->onBattleClicked(dungeon_.id);
}

void Vey_LayerDoungenDetail::onSweepClick() {
    const UnlockLevels& needs = role().getUnlockLevels();
    // The checks run from the right to sweep, over energy, to the tries left, and the first that
    // fails gives the answer. A trainer short of both energy and tries is therefore offered
    // energy.
    if (!maySweep()) {
        return Zan_Message::showConfirm({.text = format(getText("20000444"), needs.sweepVip, needs.sweep),
                                         .ok = getText("10000098"),
                                         .cancel = getText("10000003"),
                                         .onOk = &Zan_RoleData::goCharge});
    }
    if (role().getEnergy() == 0) {
        return offerEnergyRefill({.title = getText("20000446"),
                                  .offer = getText("20000445"),
                                  .limit = getText("20000447"),
                                  .topLimit = getText("20000448"),
                                  .buy = getText("10000014"),
                                  .recharge = getText("10000098"),
                                  .cancel = getText("10000003")});
    }
    if (dungeon_.leftTime < 1) return Zan_Message::showMessage(getText("20000451"));
    // Nothing is sent before the player agrees. The call is guarded because the pop-up can close
    // while the box is still open.
    Zan_Message::showConfirm({.title = getText("20000450"),
                              .text = getText("20000449"),
                              .ok = getText("10000014"),
                              .cancel = getText("10000003"),
                              .onOk = guarded(this, &Vey_LayerDoungenDetail::onGoSweepClick)});
}

void Vey_LayerDoungenDetail::onGoSweepClick() {
    if (auto* map = findAncestor<Vey_LayerDungeonUnit>()) map->onSweepClicked(dungeon_.id);
}
