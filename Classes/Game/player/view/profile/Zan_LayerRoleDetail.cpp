/*
 * Draws the trainer's sheet from the role data and offers the ways on to renaming, heads,
 * settings, charging and invitations. A reset fills in every label, while a timer refreshes only
 * the four try counters each second so that their countdowns move. Server messages that change a
 * shown figure ask for a redraw. The rename button merely begins the rename: its dialog opens
 * later, when the reply with the free times arrives.
 */
#include "Game/player/view/profile/Zan_LayerRoleDetail.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/player/FeatureHooks.h"
#include "Game/player/data/Zan_ChangeNameManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TitleManager.h"
#include "Game/player/view/Zan_LoginNotice.h"
#include "Game/player/view/profile/Vey_ChangeHead.h"
#include "Game/player/view/profile/Zan_LayerChangeName.h"
#include "Game/player/view/profile/showOwnHead.h"
#include "Game/player/view/settings/SettingRows.h"
#include "Game/player/view/settings/Zan_LayerSettingMain.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperPlatform.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/Countdown.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

namespace {

Zan_RoleData& role() {
    return *Zan_RoleData::getInstance();
}

// Shows the progress within the present level instead of the total. If level 4 ends at 100 and
// level 5 at 250, a level 5 trainer with 180 points has 80 of 150.
std::string experienceText() {
    const int64_t start = role().getExpByLevel(role().getLevel() - 1);
    // Kept at zero or above, should the table give the present level no higher total than the one
    // before.
    const int64_t span = std::max<int64_t>(role().getExpByLevel(role().getLevel()) - start, 0);
    // The subtraction is unsigned, so the start is first capped at the points owned: 90 points
    // against a start of 100 give 90 - 90 = 0 and not a huge number.
    const uint64_t gained = role().getEXP() - std::min(role().getEXP(), static_cast<uint64_t>(start));
    return std::string("经验：") + shown::countOf(gained, span);
}

}  // namespace

// The running scene holds the sheet, which stays until one of its buttons removes it or the scene
// goes.
void Zan_LayerRoleDetail::show() {
    engine::runningScene()->addChild(make<Zan_LayerRoleDetail>(), ZOrder::roleDetail, Tag::roleDetail);
}

Zan_LayerRoleDetail::Zan_LayerRoleDetail() {
    loadLayout("ccbfiles/gui_role_infomation.ccbi");
    // The button stays hidden unless the role's settings list has the invitation code, the same
    // code that places the invitation row in the settings. It must come after loadLayout, which
    // binds the button.
    inviteButton_->setVisible(contains(role().getSettings(), SettingCode::invite));
    // Only the counters are drawn each second; the rest of the sheet waits for a message or a
    // reset.
    timers().every("showCounters", 1, [this] { showCounters(); });

    redrawOn({RoleBuyEnergyResult::id, RoleUpdateEnergy::id, RoleUpdateDiscoveryTimes::id,
              RoleUpdatePvpTimes::id, RoleUpdatePlunderTimes::id, RoleChgNameResult::id});
    // The header above shows these too, and the sheet must not tell an older story than it does.
    redrawOn({RoleUpdateLevel::id, RoleUpdateExp::id, RoleUpdateCoin::id, RoleUpdateReputation::id,
              RoleUpdateGold::id, RoleUpdateGoldBonus::id, RoleUpdateVipLevel::id, RoleUpdateTitle::id,
              RoleUpdateRandomPvpTimes::id});
    // Removes the wait box before the dialog opens. The flag test keeps it to one dialog when the
    // reply comes again, or comes while a rename dialog is already open.
    onArrival({RoleChgNameFreeTimesReply::id}, [this] {
        Zan_Message::removeALLMessage();
        if (!Zan_ChangeNameManager::getInstance()->getChangeLayerExist())
            pushLayer(make<Zan_LayerChangeName>(RenameKind::trainer), Push::onTop);
    });
}

void Zan_LayerRoleDetail::bind(LayoutBinder& layout) {
    layout.member("m_pRoleCard", portrait_);
    layout.member("roleName", name_);
    layout.member("roleTitle", title_);
    layout.member("roleLevel", level_);
    layout.member("roleExp", exp_);
    layout.member("roleVip", vip_);
    layout.member("roleGold", diamonds_);
    layout.member("roleGoldUse", diamondsSpent_);
    layout.member("roleCoin", coins_);
    layout.member("roleReputation", reputation_);
    layout.member("roleEnergy", energy_.tries);
    layout.member("roleEnergyNextRecoryTime", energy_.countdown);
    layout.member("roleDiscoveryTime", discovery_.tries);
    layout.member("roleDisNextRecoryTime", discovery_.countdown);
    layout.member("rolePVPTimes", pvp_.tries);
    layout.member("m_pNextPvp", pvp_.countdown);
    layout.member("rolePlunderTimes", plunder_.tries);
    layout.member("m_pNextPlunder", plunder_.countdown);
    layout.member("roleSinglePVPTImes", raids_);
    layout.member("m_pInviteButton", inviteButton_);
    // The switches bind their own names in this same layout, so the layout must hold the music and
    // sound buttons too.
    switches_.bind(layout);
    bindButtons(layout);
}

void Zan_LayerRoleDetail::bindButtons(LayoutBinder& layout) {
    for (const auto selector : {"onCommitClicked", "onCloseClick"})
        layout.button(selector, [this] { removeFromParent(); });
    // The sheet goes first, so that whatever the purchase shows does not lie under it. After the
    // removal the sheet may be destroyed, so the lambda must not touch its members any more;
    // role() is a free function and does not need it.
    layout.button("onBuyEnergeClick", [this] {
        removeFromParent();
        role().buyEenergy();
    });
    // Follows the same order as the energy button: after the removal only a static function is
    // called.
    layout.button("onChargeClick", [this] {
        removeFromParent();
        Zan_RoleData::goCharge();
    });
    // No window is pushed here; the handler for the free times reply, set up in the constructor,
    // does that.
    layout.button("onRenameClick",
                  [] { Zan_ChangeNameManager::getInstance()->beginRename(RenameKind::trainer); });
    layout.button("onChangeHeadClicked", [this] { pushLayer(make<Vey_ChangeHead>(), Push::onTop); });
    layout.button("onScrollSettingClicked", [this] { pushLayer(make<Zan_LayerSettingMain>(), Push::onTop); });
    layout.button("onInviteClicked", [this] { pushLayer(inviteHelpWindow(), Push::onTop); });
    layout.button("onWarningInfoClick", &Zan_LoginNotice::showOverlay);
}

void Zan_LayerRoleDetail::onResetWnd() {
    // The lookup may find no title, and then the line shows its caption with nothing after it.
    const Zan_TitleTemplete* title = Zan_TitleManager::getInstance()->getTitleByID(role().getTitle());
    showOwnHead(*portrait_);
    name_->setText(NSGameHelper::getRoleNameWithLocation(role().getName()));
    title_->setText(format("头衔：%s", title ? title->titleName : ""));
    level_->setText(std::string("等级：") + shown::level(role().getLevel()));
    exp_->setText(experienceText());
    vip_->setText(std::string("VIP等级：") + shown::level(role().getVipLevel()));
    diamonds_->setText(std::string("钻石：") + shown::count(role().getDiamonds()));
    diamondsSpent_->setText(std::string("消费积分：") + shown::count(role().getGoldUsed()));
    // A negative amount of coins is shown as zero.
    NSGameHelper::LabelFormatNumber(coins_, std::max<int64_t>(role().getCoin(), 0), "金币：");
    reputation_->setText(std::string("徽章：") + shown::count(role().getReputation()));
    // No message tells this counter's cap and nothing in the game spends it, so the sheet shows the
    // tries the server gives, alone, and no line at all while it gives none.
    raids_->setText(std::string("讨伐次数:") + shown::count(role().getRandomPVPTime()));
    raids_->setVisible(role().getRandomPVPTime() > 0);
    // Fills the counters at once, as the first tick of the timer comes only later.
    showCounters();
    switches_.show();
}

void Zan_LayerRoleDetail::showCounters() {
    const Zan_RoleData& own = role();
    energy_.show("体力：%d/%d", own.getEnergy(), own.getEnergyMax(), own.getNextEnergyTime());
    discovery_.show("探险次数:%d/%d", own.getDiscoveryTimes(), own.getDiscoveryTimesMax(),
                    own.getNextDscvTime());
    pvp_.show("精灵榜次数:%d/%d", own.getPVPTimes(), own.getPVPTimesMax(), own.getNextPvpcvTime());
    plunder_.show("夺宝次数:%d/%d", own.getPlunderTimes(), own.getPlunderTimesMax(),
                  own.getNextPlundercvTime());
}

// Shared by the four counters. The pattern must take two whole numbers, the tries left and then
// the cap.
void Zan_LayerRoleDetail::CounterLabels::show(std::string_view pattern, int left, int cap,
                                              int64_t nextTime) const {
    tries->setText(format(pattern, left, cap));
    // The countdown is seen only while a try is being won back, which recoveryRuns decides from
    // the tries, the cap and the time.
    countdown->setVisible(recoveryRuns(left, cap, nextTime));
    // A moment that has already passed gives 0 and so "00:00", until newer data arrives. With 125
    // seconds to go the label reads 02:05; hours are not split off, so 3725 seconds read 62:05.
    const int64_t seconds = std::max<int64_t>(nextTime - serverTime(), 0);
    countdown->setText(format("下一点恢复：%02d:%02d", seconds / 60, seconds % 60));
}
