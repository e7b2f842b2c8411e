/*
 * Shows a chapter as an island, in one of four states that setObject tells apart by its early
 * returns. Without a chapter the island is hidden; a chapter beyond the player's progress shows
 * its name alone; a reached one adds its stars and reward mark; and one not yet completed also
 * gets the fighting effect and the guide's anchor. A click is handed to the chapter's own
 * interface. activate adds its effect without removing an earlier one, so setObject must not run
 * twice.
 */
#include "Game/pve/view/campaign/Vey_NodeAbsolvedIland.h"

#include "Common/text/Format.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/pve/data/CampaignRules.h"
#include "Game/pve/data/Vey_AbsolvedConfigure.h"
#include "Game/pve/data/Vey_AbsolvedInterface.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/nodes/Label.h"

Vey_NodeAbsolvedIland::Vey_NodeAbsolvedIland(int variant) {
    loadLayout(format("ccbfiles/obj_chapter_unit%d.ccbi", variant));
}

void Vey_NodeAbsolvedIland::bind(LayoutBinder& layout) {
    layout.member("size", size_);
    layout.member("m_pButtonIland", island_);
    layout.member("m_pChapterNum", number_);
    layout.member("m_pChapterName", name_);
    layout.member("m_pChapterStar", stars_);
    layout.member("m_pNodeShowReward", rewardMark_);
    layout.member("m_pNodeIsPass", passedMark_);
    layout.member("m_pNodeContent", content_);
    layout.member("m_pNodeIn", effectHolder_);
    layout.member("tutorial", anchor_);
    layout.button("onNodeClick", &Vey_NodeAbsolvedIland::onNodeClick);
}

void Vey_NodeAbsolvedIland::setObject(const Vey_ChapterData* chapter, int type) {
    island_->setVisible(chapter != nullptr);
    content_->setVisible(false);
    if (!chapter) return;

    chapter_ = Vey_AbsolvedConfigure::getInstance()->getChapterInterface(chapter->chapterId, type);
    number_->setText("");
    name_->setText(chapter->name);
    const Vey_ChapterProgress* progress = chapter_->getChapterProgress();
    // With progress at chapter 4, chapter 5 stops here, while 3 and 4 go on to show their content.
    if (!progress || progress->chapterId < chapter->chapterId) return;

    content_->setVisible(true);
    passedMark_->setVisible(chapter_->complated());
    showStars();
    if (!chapter_->complated()) activate();
}

void Vey_NodeAbsolvedIland::showStars() {
    const Vey_BattleInfo* info = chapter_->getBattleInfo();
    const auto id = static_cast<uint16_t>(chapter_->getChapterId());
    // Stars come from the chapter's battle info if there is one, or else from the reward state
    // that the entrance keeps for this chapter id.
    const ChapterStars stars =
        info ? ChapterStars::of(*info)
             : ChapterStars::of(findEntrance<Vey_AbsolvedInterface>()->getChapterRewardState(id));
    stars_->setText(shown::countOf(stars.stars, stars.maximum));
    rewardMark_->setVisible(stars.hasBoxToClaim());
}

void Vey_NodeAbsolvedIland::activate() {
    effectHolder_->addChild(loadResource("ccbfiles/efc_chapter_fighting.ccbi"));
    tutorialAnchors().offer("tutorial", anchor_);
}

void Vey_NodeAbsolvedIland::onNodeClick() {
    timers().once("onNodeClick", 0, [this] {
        completeOpenTutorialStep();
        // Tested inside the timer, as the weakly held chapter may be gone by then. It is also null
        // if setObject was given no chapter.
        if (chapter_) chapter_->onEntryClicked(this);
    });
}
