/*
 * Shows the trainer's face, name, level, energy and currencies, and keeps them in step with the
 * server's replies. Replies that change only figures ask for a redraw, while those for energy,
 * experience and level also animate a bar. Both the animations and a redraw that comes under a
 * wait box go through held_, so that they are played in turn. The layout must be loaded before the
 * constructor touches a bar or a timeline.
 */
#include "Game/player/view/Zan_LayerRoleInfoHeader.h"

#include "Common/text/Format.h"
#include "Game/player/data/MonsterNews.h"
#include "Game/player/data/ProfileMessages.h"
#include "Game/player/data/TeamMessages.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/view/profile/Zan_LayerRoleDetail.h"
#include "Game/player/view/profile/showOwnHead.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/actions/Actions.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/render/Pictures.h"

using namespace engine::actions;

namespace {

constexpr float full = 100;
constexpr float barSeconds = 0.2f;

const Zan_RoleData& role() {
    return *Zan_RoleData::getInstance();
}

// A whole of zero or less gives 0 instead of a division by zero. 30 of 120 gives 25, and the
// result is not capped: 150 of 120 gives 125.
float percentOf(double part, double whole) {
    return whole > 0 ? static_cast<float>(part * full / whole) : 0;
}

float energyPercent() {
    return percentOf(role().getEnergy(), role().getEnergyMax());
}

}  // namespace

Zan_LayerRoleInfoHeader::Zan_LayerRoleInfoHeader() {
    loadLayout("ccbfiles/gui_role_header.ccbi");
    logInfo("onNodeLoaded succeed!");
    // Set without an animation, so that the bar starts at the present energy and only later
    // changes move it.
    energyBar_->setPercentage(energyPercent());
    exp_.show();
    onAnimatonout();

    redrawOn({RoleUpdateCoin::id, RoleUpdateReputation::id, RoleUpdateGold::id, RoleUpdateGoldBonus::id,
              RoleUpdateVipLevel::id, monsterRecordReply(), GerRefreshPower::id, SpecialFightPowerUpdate::id,
              RoleChgNameResult::id});
    onArrival({RoleBuyEnergyResult::id, RoleBaseConfig::id, RoleUpdateEnergy::id},
              [this] { held_.run([this] { moveEnergyBar(); }); });
    onArrival({RoleUpdateExp::id}, [this] { held_.run([this] { exp_.animateExpBar(); }); });
    onArrival({RoleUpdateLevel::id}, [this] {
        held_.run([this] {
            exp_.animateLevelUp();
            moveEnergyBar();
        });
    });
    // A refused change leaves the stored head and the picture as they were. An accepted one is
    // stored first, and then only the face is redrawn.
    listen<RoleChangeHeadResult>([this](const auto& reply) {
        if (!reply.succeeded()) return;
        Zan_RoleData::getInstance()->setHead(reply.head);
        updateHead();
    });
}

void Zan_LayerRoleInfoHeader::bind(LayoutBinder& layout) {
    layout.member("m_pRoleFace", face_);
    layout.member("roleName", name_);
    layout.member("roleVip", vip_);
    layout.members("m_pLevel{}", levelDigits_, 0);
    exp_.bind(layout);
    layout.member("roleEnergy", energy_);
    layout.member("spriteEnergy", energyBar_);
    layout.member("roletotalgold", diamonds_);
    layout.member("rolecoin", coins_);
    layout.member("rolereputation", reputation_);
    layout.member("ttf_FightPower", fightPower_);
    layout.button("onCommitClicked", &Zan_LayerRoleDetail::show);
    layout.button("onBuyEnergeClick", [] { Zan_RoleData::getInstance()->buyEenergy(); });
    layout.button("onChargeClick", &Zan_RoleData::goCharge);
}

void Zan_LayerRoleInfoHeader::setVisible(bool visible) {
    // Asked before the base class changes the flag. Showing a header that is already visible
    // therefore neither replays the slide nor redraws.
    if (visible && !isVisible()) {
        onAnimatonout();
        dirty();
    }
    Zan_LayerWindow::setVisible(visible);
}

void Zan_LayerRoleInfoHeader::onAnimatonout() {
    timelines()->play("animationout");
}

void Zan_LayerRoleInfoHeader::onResetWnd() {
    // While a wait box is up, or earlier changes are still held, the redraw joins them as a new
    // dirty(). The figures then do not run ahead of the bar animations that wait in held_.
    if (HeldUnderWait::waitBoxIsUp() || held_.holds()) return held_.run([this] { dirty(); });
    updateHead();
    showLevel();
    name_->setText(role().getName());
    NSGameHelper::setVIPNumber(role().getVipLevel(), vip_);
    energy_->setText(shown::countOf(role().getEnergy(), role().getEnergyMax()));
    diamonds_->setText(shown::count(role().getDiamonds()));
    // A negative amount is shown as 0.
    NSGameHelper::LabelFormatNumber(coins_, std::max<int64_t>(role().getCoin(), 0));
    reputation_->setText(shown::count(role().getReputation()));
    fightPower_->setText(shown::count(Zan_TeamData::getInstance()->getFightPower()));
}

void Zan_LayerRoleInfoHeader::updateHead() {
    showOwnHead(*face_);
}

// Fits the level to three places, where a space means a hidden sprite. Level 7 becomes " 7 " and
// stands in the middle, 42 becomes "42 ", and 105 fills all three. 1234 or -1 is cleared, which
// leaves every place hidden.
void Zan_LayerRoleInfoHeader::showLevel() {
    engine::loadSheet("number_vip.plist");
    std::string digits = format("%d", role().getLevel());
    // A level that its digits cannot hold, which only a garbled reply brings, is not cut to them.
    if (digits.size() > levelDigits_.size() || digits.starts_with('-')) digits.clear();
    if (digits.size() == 1) digits.insert(0, " ");
    digits.resize(levelDigits_.size(), ' ');
    for (size_t i = 0; i < digits.size(); ++i) {
        levelDigits_[i]->setVisible(digits[i] != ' ');
        if (digits[i] != ' ')
            NSGameHelper::setSpriteFrame(levelDigits_[i], format("level_%c.png", digits[i]));
    }
}

// Redraws the number as well as the bar. The running move is stopped first, so that two replies in
// quick succession do not leave two actions pulling at the same bar; the new one goes on from
// where the bar stands.
void Zan_LayerRoleInfoHeader::moveEnergyBar() {
    dirty();
    energyBar_->stopAllActions();
    energyBar_->runAction(progressTo(barSeconds, energyPercent()));
}
