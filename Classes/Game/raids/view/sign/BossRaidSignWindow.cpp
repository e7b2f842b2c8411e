/*
 * Lets the player choose a difficulty and sign up for a boss raid. Difficulties are indexes from
 * 0, and the choice is held both in the window and in the raid's manager, where it outlasts the
 * window. Signing up takes two steps: readyToSign checks the choice and asks for confirmation, and
 * the confirmation calls goSign. The constructors of the two raids load the layout first, then
 * choose a difficulty and draw the buttons from it.
 */
#include "Game/raids/view/sign/BossRaidSignWindow.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/monsters/data/Vey_TrainerData.h"
#include "Game/player/data/ownParty.h"
#include "Game/raids/data/RaidManager.h"
#include "Game/raids/data/RaidWindows.h"
#include "Game/raids/data/Vey_DragonManager.h"
#include "Game/raids/data/Vey_TwinsManager.h"
#include "Game/raids/view/RaidScreens.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

// Each count sizes levels_, and so decides how many level buttons bind looks for in the layout.
constexpr int dragonDifficulties = 6, twinsDifficulties = 4;
/// The names of the difficulties are the texts from this id on.
constexpr int firstDifficultyName = 50000120;
constexpr Color lockedTint{130, 130, 130};
/// The home page and the airport find the Dragon raid's window by it.
constexpr int dragonSignTag = 123;

}  // namespace

// The layout is left to the derived constructors: bind is virtual, and while this constructor runs
// a call would not reach the derived window's version. A party change can change which
// difficulties are open, hence the redraws.
BossRaidSignWindow::BossRaidSignWindow(RaidKind kind, int difficulties, Redraw redraw)
    : RaidSignWindow(kind), levels_(static_cast<size_t>(difficulties)), redraw_(redraw) {
    for (const MessageId id : partyChangeReplies()) onArrival({id}, [this] { redrawDifficulties(); });
}

BossRaidManager& BossRaidSignWindow::bossRaid() const {
    // The cast is unchecked, so this class fits only raids whose manager is a BossRaidManager.
    return static_cast<BossRaidManager&>(raid());
}

void BossRaidSignWindow::bind(LayoutBinder& layout) {
    RaidSignWindow::bind(layout);
    for (size_t level = 0; level < levels_.size(); ++level) {
        // The layout counts its buttons from 1: levels_[0] is m_pLevelMenu1.
        layout.member(format("m_pLevelMenu%d", level + 1), levels_[level]);
    }
    // All level buttons share this handler, so the sender is compared with each of them to find
    // its index.
    layout.button("onLevelClicked", [this](Node* sender) {
        for (size_t level = 0; level < levels_.size(); ++level) {
            if (levels_[level] && levels_[level].get() == sender)
                return onLevelClicked(static_cast<int>(level));
        }
    });
    layout.member("m_pRewardMenu", rewardButton_);
    layout.member("m_pOpenLVTTF", openLevel_);
    layout.button("onRewardClicked", &BossRaidSignWindow::onRewardClicked);
}

void BossRaidSignWindow::onResetWnd() {
    RaidSignWindow::onResetWnd();
    rewardButton_->setVisible(bossRaid().isShowReward());
}

// Below the lowest level no difficulty is open: none is chosen, and a join is refused.
void BossRaidSignWindow::chooseDifficulty() {
    BossRaidManager& manager = bossRaid();
    // While the player is signed up, the manager's choice is the queue's and must not be replaced.
    // Otherwise the highest open difficulty is written there, or a negative value when none is
    // open.
    if (!manager.getIsSign()) manager.setSelectType(manager.getCanChooseItem());
    selected_ = manager.getSelectType();
}

void BossRaidSignWindow::redrawDifficulties() {
    // A window that keeps its choice may be left with a difficulty that the changed party no
    // longer opens; readyToSign refuses it then.
    if (redraw_ == Redraw::choosesAgain) chooseDifficulty();
    showDifficulties();
}

void BossRaidSignWindow::showDifficulties() {
    // With 2 as the highest open index and 4 selected, 3 and 5 are dimmed while 4 keeps its full
    // colour. A negative value dims none.
    const int open = bossRaid().getCanChooseItem();
    for (size_t level = 0; level < levels_.size(); ++level) {
        MenuItem& item = *levels_[level];
        const int index = static_cast<int>(level);
        item.setZoomsOnPress(false);
        item.setSelected(index == selected_);
        // A locked difficulty still takes the tap, to say what opens it; it is drawn dim.
        const bool locked = open >= 0 && index > open && index != selected_;
        item.setEnabled(true);
        item.setColor(locked ? lockedTint : Color{255, 255, 255});
    }
}

void BossRaidSignWindow::onLevelClicked(int difficulty) {
    // The queue was joined for one difficulty, so the choice is fixed until the player leaves it.
    if (raid().getIsSign()) return Zan_Message::showMessage("您正在匹配中无法切换难度");
    if (difficulty == selected_) return;
    // When no difficulty is open the value is negative and the tap is let through. The sign-up
    // still refuses it: with -1, even index 0 is above the limit.
    const int open = bossRaid().getCanChooseItem();
    if (open >= 0 && difficulty > open) {
        // The index is added to the first text id, so difficulty 2 is named by text 50000122.
        const std::string name = getText(std::to_string(firstDifficultyName + difficulty));
        return Zan_Message::showMessage(
            format("训练师，%s难度%d级开放", name, bossRaid().getLevelFromItem(difficulty)));
    }
    // Nothing may be selected yet, and -1 must not be used as an index.
    if (selected_ >= 0 && static_cast<size_t>(selected_) < levels_.size())
        levels_[selected_]->setSelected(false);
    levels_[static_cast<size_t>(difficulty)]->setSelected(true);
    selected_ = difficulty;
    // The manager has to learn the choice as well, because chooseDifficulty reads it back from
    // there during the queue.
    bossRaid().setSelectType(difficulty);
}

bool BossRaidSignWindow::readyToSign() {
    // Catches both no choice at all and a choice that has been closed since it was made. The text
    // differs for a lone player and a party.
    if (selected_ < 0 || selected_ > bossRaid().getCanChooseItem()) {
        const bool alone = partySize() <= 1;
        Zan_Message::showMessage(getText(alone ? "50000119" : "50000111"));
        return false;
    }
    const std::string name = getText(std::to_string(firstDifficultyName + selected_));
    Zan_Message::showConfirm({.title = "提示",
                              .text = format(getText("50000112"), name),
                              .cancel = "取消",
                              .onOk = guarded(this, [this] { goSign(); })});
    // False even for a valid choice: the sign-up waits for the player's confirmation, which calls
    // goSign itself.
    return false;
}

void BossRaidSignWindow::goSign() {
    RaidSignWindow::goSign();
    // The sign-up counts difficulties from 1, so index 0 is sent as 1.
    bossRaid().signUp(static_cast<uint8_t>(selected_ + 1));
}

void BossRaidSignWindow::onSignReply(const RaidSignResult& reply) {
    RaidSignWindow::onSignReply(reply);
    // Asked after the base class has handled the reply, so that the state already reflects its
    // result.
    if (raid().getIsSign()) bossRaid().setInLayerhome(false);
}

void BossRaidSignWindow::keepRewardButtonStill() {
    // The button is null until the layout has been loaded, so this has to be called after that.
    rewardButton_->setZoomsOnPress(false);
}

void BossRaidSignWindow::onRewardClicked() {
    // Asked again at the tap, since the state may have changed after the button was last drawn.
    if (!bossRaid().isShowReward()) return;
    pushRaidRewardBoxes(raid().description().kind, *this, rewardTag);
}

// The raids' own fronts

Vey_LayerDragonSign::Vey_LayerDragonSign()
    : BossRaidSignWindow(RaidKind::dragon, dragonDifficulties, Redraw::keepsChoice) {
    loadLayout(screens().signLayout);
    finishBuilding();
    // The choice comes before the drawing, which marks the button of selected_.
    chooseDifficulty();
    showDifficulties();
    setTag(dragonSignTag);
}

Vey_LayerTwinsSign::Vey_LayerTwinsSign()
    : BossRaidSignWindow(RaidKind::twins, twinsDifficulties, Redraw::choosesAgain) {
    loadLayout(screens().signLayout);
    keepRewardButtonStill();
    finishBuilding();
    chooseDifficulty();
    showDifficulties();
    showBosses();
    // The bosses are drawn once from what the manager already holds, and again when fresh raid
    // information arrives.
    onArrival({twinsRaid.info.reply}, [this] { showBosses(); });

    const int nature = Vey_TrainerData::getInstance()->getSpecailID();
    const Vey_DragonManager& dragon = *Vey_DragonManager::getInstance();
    // A nature of 0 is not looked up. It ends like a nature without a template: look is null and
    // the no-nature mark is shown.
    const Vey_DragonIslandTemplete* look =
        nature ? dragon.getDragonIslandTempleteByNatureType(nature) : nullptr;
    noNature_->setVisible(!look);
    myNature_->setVisible(look != nullptr);
    if (look) {
        // The sheet has to be loaded before the sprite takes its frame from the cache.
        engine::loadSheet(dragon.tables().islandSheets[1]);
        NSGameHelper::setSpriteFrameWithFrameCache(myNature_, look->enchantpic);
    }
}

void Vey_LayerTwinsSign::bind(LayoutBinder& layout) {
    BossRaidSignWindow::bind(layout);
    layout.member("m_pBoss1", boss1_);
    layout.member("m_pBoss2", boss2_);
    layout.member("m_pNoNature", noNature_);
    layout.member("m_pMyNature", myNature_);
}

void Vey_LayerTwinsSign::showBosses() {
    // A value other than 1 or 2 hides both bosses.
    const int8_t display = Vey_TwinsManager::getInstance()->getDisplay();
    boss1_->setVisible(display == 1);
    boss2_->setVisible(display == 2);
}
