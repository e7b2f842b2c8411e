/*
 * Lets the player claim energy while a window is open and otherwise shows the times of a window.
 * The windows live in Zan_MoneyEevntManager; energyBoard() compares them with the server time, and
 * tickOfWindows() applies the answer to the nodes and to the stored flags. A redraw first checks
 * that the windows are of the current day and asks the server for them if not. A claim notes its
 * window before it is sent, because the reply handler reads the energy amount from that window.
 */
#include "Game/events/view/daily/Zan_LayerEventRecoveryEnergy.h"

#include "Common/net/SocketClient.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/events/data/DailyOffers.h"
#include "Game/events/data/Zan_MoneyEevntManager.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/Button.h"
#include "engine/core/Clock.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Particles.h"
#include "engine/platform/Settings.h"

namespace {

// An opening or closing window can show up to ten seconds late.
constexpr float tickSeconds = 10;
constexpr float claimWaitSeconds = 20;

// Copies the windows out of the manager on each call, so newly arrived ones are used from the next
// tick or redraw on.
std::array<Zan_MoneyEventEnergy, energyWindowCount> windows() {
    std::array<Zan_MoneyEventEnergy, energyWindowCount> all;
    for (int index = 0; index < energyWindowCount; ++index)
        all[index] = *Zan_MoneyEevntManager::getInstance()->getEventEnergyByIndex(index);
    return all;
}

}  // namespace

Zan_LayerEventRecoveryEnergy::Zan_LayerEventRecoveryEnergy() {
    loadLayout("ccbfiles/obj_event_en1.ccbi");
    particles_->setVisible(false);
    timers().every("tick", tickSeconds, [this] { tickOfWindows(); });
    redrawOn({ActivityEnergyReply::id});
    // Result 1 is a successful claim, 2 means outside the windows and 3 already claimed. The wait
    // message is removed first so that it does not cover the answer, and the redraw follows
    // whatever the result.
    listen<RoleGetEnergyResult>([this](const auto& reply) {
        Zan_Message::removeALLMessage();
        // Looked up by the index noted at the tap, since the window may have closed by the time
        // the reply comes.
        const Zan_MoneyEventEnergy* window =
            Zan_MoneyEevntManager::getInstance()->getEventEnergyByIndex(claimedWindow_);
        if (reply.result == 1 && window) {
            Zan_Message::showMessage(format("成功领取，体力恢复%d点。", window->energy));
            particles_->setVisible(true);
            particles_->restart();
            spring_->setVisible(false);
        }
        if (reply.result == 2) Zan_Message::showMessage("不在领取体力的时间段");
        if (reply.result == 3) Zan_Message::showMessage("已经领取过体力了");
        dirty();
    });
}

void Zan_LayerEventRecoveryEnergy::bind(LayoutBinder& layout) {
    layout.member("m_pRecoveryEnerger", energy_);
    layout.member("nodeQuanShui", spring_);
    layout.member("back1", board1_);
    layout.member("back2", board2_);
    layout.member("m_pBtEvening", claim_);
    layout.member("m_pTime2", times_);
    layout.member("m_pParticle", particles_);
    layout.button("onEveningClick", &Zan_LayerEventRecoveryEnergy::onEveningClick);
}

void Zan_LayerEventRecoveryEnergy::onResetWnd() {
    showTimes(1);
    const int64_t now = serverTime();
    // The first window's start stands for the whole set. If it falls on the 14th and the server
    // time is on the 15th, in local time, the set is treated as old and the button stays hidden.
    if (engine::localTime(now).tm_mday == engine::localTime(windows()[0].startTime).tm_mday)
        return tickOfWindows();
    board1_->setVisible(true);
    board2_->setVisible(true);
    times_->setVisible(true);
    claim_->setVisible(false);
    spring_->setVisible(false);
    claim_->setTitle(engine::ButtonState::disabled, "刷新中");
    // The flag is set in the same step that tests it. The reply causes another redraw, and without
    // the flag a reply that still held another day's windows would be answered with a new request.
    if (!std::exchange(asked_, true)) Zan_MoneyEevntManager::getInstance()->cs_activity_energy();
}

// The index goes straight into the array, so it must be from 0 to energyWindowCount - 1.
void Zan_LayerEventRecoveryEnergy::showTimes(int window) {
    const Zan_MoneyEventEnergy shown = windows()[window];
    const std::tm start = engine::localTime(shown.startTime);
    const std::tm end = engine::localTime(shown.enTime);
    times_->setText(format(getText("30000023"), start.tm_hour, start.tm_min, end.tm_hour, end.tm_min));
    energy_->setText(shown::count(shown.energy));
}

// Claim button and spring are shown together, and the boards and times in their place otherwise,
// so both sets must be switched here at once.
void Zan_LayerEventRecoveryEnergy::tickOfWindows() {
    const EnergyBoard board = energyBoard(windows(), serverTime());
    claim_->setVisible(board.canClaim);
    claim_->setEnabled(board.canClaim);
    if (board.canClaim) claim_->setTitle(engine::ButtonState::normal, "领取");
    spring_->setVisible(board.canClaim);
    board1_->setVisible(!board.canClaim);
    board2_->setVisible(!board.canClaim);
    times_->setVisible(!board.canClaim);
    showTimes(board.shownWindow);
    for (int index = 0; index < energyWindowCount; ++index) {
        // Between windows current is empty and equals no index, so all flags are cleared. Clearing
        // the seen flag of a window that is not current makes its next opening count as unseen.
        const bool current = board.current == index;
        engine::settings().setBool(SettingKey::energyWindowCurrent(index), current);
        if (!current) engine::settings().setBool(SettingKey::energyWindowSeen(index), false);
    }
}

void Zan_LayerEventRecoveryEnergy::onEveningClick() {
    // Noted before the request goes out; the reply handler depends on it. With no window open it
    // falls back to index 0, and the server's result decides.
    claimedWindow_ = energyBoard(windows(), serverTime()).current.value_or(0);
    Zan_Message::showWait(claimWaitSeconds);
    Zan_MoneyEevntManager::getInstance()->cs_role_get_energy();
}
