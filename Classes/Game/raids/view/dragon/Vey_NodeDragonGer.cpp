/*
 * Draws one monster's card and state from a single record, in one pass of setData().
 */
#include "Game/raids/view/dragon/Vey_NodeDragonGer.h"

#include "Game/monsters/data/GerTemplete.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/raids/data/RaidFlight.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"

Vey_NodeDragonGer::Vey_NodeDragonGer() {
    loadLayout("ccbfiles/obj_dragon_report_gericon.ccbi");
    hp_->setPercentage(0);
}

void Vey_NodeDragonGer::bind(LayoutBinder& layout) {
    layout.member("m_pFace", face_);
    layout.member("m_pProcess", hp_);
    layout.member("m_pNodeCover", cover_);
}

void Vey_NodeDragonGer::setData(const Vey_Carlos_Fairy& monster) {
    constexpr int ranksPerForm = 10;
    // Every ten ranks move on to the next card: ranks 0 to 9 take card 1, rank 10 takes card 2 and
    // rank 25 card 3. An unknown type keeps the layout's picture, but its hit points are still
    // shown.
    if (const GerTemplete* kind =
            Zan_GerManager::getInstance()->getGerTempleteByID(static_cast<uint16_t>(monster.typeID)))
        NSGameHelper::setSpriteFrame(face_, kind->getGerCard(monster.rank / ranksPerForm + 1));
    const bool fallen = monster.nowHp <= 0;
    cover_->setVisible(fallen);
    hp_->setPercentage(fallen ? 0 : raidflight::hpPercent(monster.nowHp, monster.maxHp));
}
