/*
 * Draws one talent's icon in two stages. The constructor sets only the picture and switches the
 * menu off; setProssesVisiable, which the talent window calls on its tree icons at each redraw,
 * switches it on and draws lock, level and study. A running study drives a countdown that updates
 * the bar and at its end marks the window dirty, which leads back to setProssesVisiable.
 */
#include "Game/player/view/talents/Zan_NodeNature.h"

#include "Common/text/Format.h"
#include "Game/player/data/TalentRules.h"
#include "Game/player/data/Zan_RoleTalentManager.h"
#include "Game/player/view/talents/Zan_LayerRoleTalent.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/Menu.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"

namespace {

constexpr Color lockedTint{80, 80, 80}, levelColor{0, 250, 124}, topLevelColor{255, 255, 0};

const Zan_NatureTemplete* talentOf(int32_t natureID) {
    return Zan_RoleTalentManager::getInstance()->getTempleteByNature(natureID);
}

}  // namespace

Zan_NodeNature::Zan_NodeNature(int32_t natureID) : natureID_(natureID) {
    loadLayout("ccbfiles/obj_nature_image.ccbi");
    menu_->setEnabled(false);
    if (const Zan_NatureTemplete* talent = talentOf(natureID))
        NSGameHelper::setSpriteFrame(face_, talent->icon);
}

void Zan_NodeNature::bind(LayoutBinder& layout) {
    layout.member("m_pFace", face_);
    layout.member("m_pBian", rim_);
    layout.member("m_pNodeCover", cover_);
    layout.member("m_pNodeSelect", selectionMark_);
    layout.member("m_pNodeLevel", levelBadge_);
    layout.member("m_pLabel", level_);
    layout.member("m_pSpriteBack", studyPanel_);
    layout.member("m_pProcess", progress_);
    layout.member("m_pLabelTime", timeLeft_);
    layout.member("m_pMenu", menu_);
    layout.button("onClick", [this] {
        if (auto* window = findAncestor<Zan_LayerRoleTalent>()) window->setNowNode(natureID_);
    });
}

void Zan_NodeNature::setProssesVisiable() {
    const Zan_NatureTemplete* talent = talentOf(natureID_);
    // An icon whose talent is unknown stays a plain picture that takes no taps.
    if (!talent) return;
    menu_->setEnabled(true);

    const bool unlocked = talent->checkIsUnlock();
    cover_->setVisible(!unlocked);
    levelBadge_->setVisible(unlocked);
    for (Sprite* picture : {face_.get(), rim_.get()})
        picture->setColor(unlocked ? colors::white : lockedTint);

    const Zan_NaturePointData* study = runningStudy(*talent, serverTime());
    // nowActive already counts the level in study, so a study at nowActive 3 shows level 2 until
    // it ends.
    const int level = talent->nowActive - (study ? 1 : 0);
    level_->setText(shown::level(level));
    level_->setColor(level == talent->max ? topLevelColor : levelColor);
    studyPanel_->setVisible(study != nullptr);
    // A redraw may find the study gone or changed, so the old countdown stops before a new one
    // starts.
    countdown_.stop();
    if (study) followStudy(*study);
}

void Zan_NodeNature::followStudy(const Zan_NaturePointData& study) {
    // The total is at least 1, so the division can't be by zero. With 30 of 120 left the bar
    // stands at 100 - 25 = 75.
    const auto showTimeLeft = [this, total = std::max(study.maxTime, 1)](int left) {
        progress_->setPercentage(100 - 100.f * static_cast<float>(left) / static_cast<float>(total));
        timeLeft_->setText(NSGameHelper::formatTimeStringHMS_colon(left));
    };
    countdown_.start(study.cooldownTime, showTimeLeft, [this] {
        if (auto* window = findAncestor<Zan_LayerRoleTalent>()) window->dirty();
    });
}
