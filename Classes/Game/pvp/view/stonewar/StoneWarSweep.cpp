/*
 * Shows what plunder fights brought: a series whose rows appear one at a time, and the window
 * after a single fight. The series window copies the reply's reward lists; showOver() adds a row
 * and sets a timer for the next until the last is out, then shows the end node. Closing hands
 * control back through a callback. The single result reads the chip from the battle setup and can
 * send the same fight again.
 */
#include "Game/pvp/view/stonewar/StoneWarSweep.h"

#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/Zan_NodeItem.h"
#include "Game/rewards/data/gainsList.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/TableView.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"

namespace {

constexpr float secondsBetweenFights = 0.5f;
/// A series that ends before this many fights without the chip has run out of attacks.
constexpr int fullSeries = 10;

}  // namespace

// One fight of the series

Vey_NodeStoneWarFightSweep::Vey_NodeStoneWarFightSweep(int index, RewardValues rewards, uint16_t chipID)
    : index_(index), rewards_(std::move(rewards)), chipID_(chipID) {
    loadLayout("ccbfiles/obj_stone_sweep.ccbi");
}

void Vey_NodeStoneWarFightSweep::bind(LayoutBinder& layout) {
    layout.member("m_pFightNum", fightNumber_);
    layout.member("m_pNodeSize", size_);
    layout.member("m_pNodeReward", reward_);
    layout.member("m_pTTFItemName", chipName_);
    layout.member("m_pNodefailTip", failTip_);
    layout.member("m_pNodeExReward", extraRewards_);
    for (int n = 1; Member<Label> & name : extraNames_) layout.member(format("m_pExRewardName%d", n++), name);
}

void Vey_NodeStoneWarFightSweep::onResetWnd() {
    if (index_ < 0) return;
    fightNumber_->setText(std::string("第") + shown::count(index_ + 1) + "次抢夺");
    reward_->setVisible(chipID_ != 0);
    failTip_->setVisible(chipID_ == 0);
    if (chipID_ != 0) {
        chipName_->setText(ItemManager::getInstance()->getItemNameByTid(chipID_));
        NSGameHelper::setQualityColor(chipName_, ItemManager::getInstance()->getItemQualityByTid(chipID_));
    }
    extraRewards_->setVisible(!rewards_.empty());
    // There are three labels, so a fourth reward is not listed. Each label is hidden first, so a
    // missing reward or one without a name leaves no old text in view.
    for (size_t k = 0; k < extraNames_.size(); ++k) {
        Label& name = *extraNames_[k];
        name.setVisible(false);
        if (k >= rewards_.size()) continue;
        const std::string shown = templateName(rewards_[k]);
        if (shown.empty()) continue;
        name.setText(format("%sx%d", shown, rewards_[k].number));
        NSGameHelper::setQualityColor(&name, templateStar(rewards_[k]));
        name.setVisible(true);
    }
}

// The series

Vey_LayerStoneWarFightSweep::Vey_LayerStoneWarFightSweep(const PlunderFightTenResult& reply, uint16_t chipID)
    : chipID_(chipID) {
    loadLayout("ccbfiles/gui_main_stone_sweep.ccbi");
    for (const Vey_RewardView& fight : reply.rewards) rewards_.push_back(fight.values());
    end_->setVisible(false);
    energyLow_->setVisible(false);
    showOver();
}

void Vey_LayerStoneWarFightSweep::bind(LayoutBinder& layout) {
    layout.member("m_pContainer", container_);
    layout.member("m_pNodeEnd", end_);
    layout.member("m_pEnergyLow", energyLow_);
    layout.button("onCloseClick", &Vey_LayerStoneWarFightSweep::close);
    layout.button("onOverClick", &Vey_LayerStoneWarFightSweep::close);
}

/// Shows one more fight, and keeps the newest in view unless the player is looking back.
void Vey_LayerStoneWarFightSweep::showOver() {
    const int count = static_cast<int>(rewards_.size());
    // An empty reply, or a call after the last row, ends here and sets no timer.
    if (shown_ >= count) return;
    ++shown_;
    const Size size = make<Vey_NodeStoneWarFightSweep>(-1, RewardValues{}, 0)->getUnitSize();
    // The chip goes to the last row of the whole series, not to the last one shown so far: with 4
    // fights, rows 0 to 2 get chip 0 and the failure tip, and row 3 gets chipID_.
    list_.show(container_, size, static_cast<size_t>(shown_), [this, count](int index) -> Ref<Node> {
        const auto at = static_cast<size_t>(index);
        return make<Vey_NodeStoneWarFightSweep>(index, rewards_[at], index == count - 1 ? chipID_ : 0);
    });
    if (!list_.getTable()->isDragging()) list_.scrollToEnd();
    if (shown_ < count) {
        timers().once("next", secondsBetweenFights, [this] { showOver(); });
        return;
    }
    end_->setVisible(true);
    // Six fights without a chip show the note; ten without one were a full series, and six with a
    // chip ended because it was won.
    energyLow_->setVisible(count < fullSeries && chipID_ == 0);
}

void Vey_LayerStoneWarFightSweep::close() {
    // The callback is taken out before it runs, so a second close finds it empty. It runs ahead of
    // removeFromParent(), while this window is still attached.
    if (std::function<void()> onClose = std::exchange(onClose_, {})) onClose();
    removeFromParent();
}

// The result of a single fight

Vey_LayerStoneWarResult::Vey_LayerStoneWarResult(const FightOutcome& outcome) : battle_(outcome.battle) {
    loadLayout("ccbfiles/gui_stone_result.ccbi");
    // The animation follows the fight, the nodes below follow the chip. A fight won without a chip
    // plays the win animation but shows the lose node and offers the fight again.
    timelines()->play(outcome.won() ? "win" : "lose");
    const uint32_t chip = battle_.rewardNumbers[0];
    win_->setVisible(chip > 0);
    lose_->setVisible(chip == 0);
    // A won chip has ended the plunder, so there is no same fight to have again.
    fightAgain_->setVisible(chip == 0);
    backOnly_->setVisible(chip > 0);
    if (chip > 0) addCentered(*reward_, Zan_NodeItem::create(static_cast<uint16_t>(chip), 1, 0, 0));
}

void Vey_LayerStoneWarResult::bind(LayoutBinder& layout) {
    layout.member("m_pNodeReward1", reward_);
    layout.member("m_NodeLose", lose_);
    layout.member("m_pNodeWin", win_);
    layout.member("m_pFightAgain", fightAgain_);
    layout.member("m_pBackOnly", backOnly_);
    layout.button("onBackClick", [this] {
        if (!std::exchange(done_, true)) leaveBattle();
    });
    layout.button("onFightAgainClick", &Vey_LayerStoneWarResult::onFightAgainClick);
}

void Vey_LayerStoneWarResult::onFightAgainClick() {
    // The back button shares done_, so the first tap on either settles it and later taps do
    // nothing; otherwise the battle could be left twice.
    if (std::exchange(done_, true)) return;
    leaveBattle();
    // targetId holds the stone's id here, as sc_plunder_fight() filled the setup.
    send(PlunderFight{battle_.roleId, static_cast<uint16_t>(battle_.targetId), battle_.position});
}
