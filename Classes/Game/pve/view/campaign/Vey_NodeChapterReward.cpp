/*
 * Draws a chapter's star bar and reward boxes, and asks for a box's reward when the player claims
 * it. onResetWnd copies the star state out of the battle info, and a click reads that copy to
 * describe the chest. Claiming just sends the request; the box looks the same until onResetWnd
 * runs again over newer battle info.
 */
#include "Game/pve/view/campaign/Vey_NodeChapterReward.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/pve/data/Vey_AbsolvedConfigure.h"
#include "Game/pve/view/StopMap.h"
#include "Game/rewards/view/showChest.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"

Vey_NodeChapterReward::Vey_NodeChapterReward(Vey_ChapterInterface& chapter) : chapter_(&chapter) {
    loadLayout("ccbfiles/obj_chapter_reward.ccbi");
    onResetWnd();
}

void Vey_NodeChapterReward::bind(LayoutBinder& layout) {
    layout.member("m_pBar", bar_);
    layout.member("m_pNowStar", count_);
    layout.members("m_pButton{}", boxes_);
    layout.buttons("on{}Click", starBoxCount, &Vey_NodeChapterReward::onBoxClick);
}

void Vey_NodeChapterReward::onResetWnd() {
    const Vey_BattleInfo* info = chapter_->getBattleInfo();
    // Without battle info the bar, count and boxes are drawn from a default ChapterStars.
    stars_ = info ? ChapterStars::of(*info) : ChapterStars{};
    bar_->setPercentage(stars_.percent());
    count_->setText(shown::countOf(stars_.stars, stars_.maximum));
    for (int box = 0; box < std::ssize(boxes_); ++box) {
        boxes_[box]->setVisible(rewardsOf(box) != nullptr);
        engine::SpriteFrame* frame =
            Vey_AbsolvedConfigure::getInstance()->getFrameName(box, stars_.state(box));
        // If either the picture or the frame is missing, the box keeps its present look.
        if (Sprite* picture = pictureOf(*boxes_[box]); picture && frame) picture->setFrame(frame);
    }
}

// Goes in two steps: the box's place in the chapter's reward array gives a type id, and that id
// gives the rewards. Null if a step finds nothing, which hides the box in onResetWnd.
const RewardValues* Vey_NodeChapterReward::rewardsOf(int box) const {
    const Vey_ChapterData* data = chapter_->getChapterData();
    const Vey_RewardData* reward = data ? elementAt(data->rewardArray, box) : nullptr;
    return reward ? Vey_AbsolvedConfigure::getInstance()->getChapterRewardByID(reward->typeId) : nullptr;
}

void Vey_NodeChapterReward::onBoxClick(int box) {
    showChest({.title = format(getText("20000381"), stars_.threshold(box)),
               .rewards = rewardsOf(box),
               .earned = stars_.isEarned(box),
               .claimed = stars_.isClaimed(box),
               .onClaim = guarded(this, [this, box] { onToGetReward(box); })});
}

void Vey_NodeChapterReward::onToGetReward(int box) {
    // The request names the box by its bit from ChapterStars, not by its index.
    chapter_->cs_battle_star_reward(static_cast<uint16_t>(chapter_->getChapterId()),
                                    ChapterStars::bitOf(box));
}
