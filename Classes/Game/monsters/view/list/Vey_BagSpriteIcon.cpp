/*
 * Draws an owned monster as a bag icon, with its level, rank and the marks for team, partner and
 * new. Building the icon also clears the monster's new flag, unless the use is plain.
 */
#include "Game/monsters/view/list/Vey_BagSpriteIcon.h"

#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelper.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

Vey_BagSpriteIcon::Vey_BagSpriteIcon(const GerData& monster, Use use) : Vey_BagNodeIcon(monster.gerID, use) {
    loadLayout("ccbfiles/obj_bag_ger_icon.ccbi");
    // Without a template the picture and frame stay as the layout has them.
    if (const GerTemplete* kind = monster.getTemplete()) {
        NSGameHelper::setSpriteFrame(picture_, kind->getGerFace(monster.form()));
        NSGameHelper::setHeadFrame(frame_, kind->star, HeadFrame::monster, monster.quallity);
    }
    const int step = gerStepOfRank(monster.quallity);
    level_->setText(std::to_string(monster.level));
    rank_->setText(std::string("+") + shown::count(step));
    // At step 0 the badge is hidden, so "+0" is not seen.
    rankBadge_->setVisible(step != 0);

    const bool inLineUp = Zan_TeamData::getInstance()->checkInTeam(monster.gerID);
    // checkInTeam is true for partners too; position 0 tells them from the monsters that stand in
    // a place.
    partnerMark_->setVisible(inLineUp && monster.pos == 0);
    teamMark_->setVisible(inLineUp && monster.pos != 0);

    // The mark is set before the flag is cleared, so this icon still shows it and the next one
    // built does not.
    showNewMark(monster.isNew);
    if (!monster.isNew || use == Use::plain) return;
    if (GerData* own = Zan_GerManager::getInstance()->editGerData(monster.gerID)) own->isNew = false;
}

void Vey_BagSpriteIcon::bind(LayoutBinder& layout) {
    Vey_BagNodeIcon::bind(layout);
    layout.member("m_pLevel", level_);
    layout.member("m_pRankNode", rankBadge_);
    layout.member("m_pRank", rank_);
    layout.member("m_pFriend", partnerMark_);
    layout.member("m_pInTeam", teamMark_);
}
