/*
 * Draws a monster's record as a picture, a bar and a cover, and adds aircraft figures to the
 * windows that show them. The kind of picture, fixed at construction, decides both which members
 * are bound and which image setData picks.
 */
#include "Game/raids/view/map/RaidMonsterIcon.h"

#include "Game/monsters/data/GerTemplete.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/raids/data/RaidFlight.h"
#include "Game/raids/data/Vey_KarosManager.h"
#include "Game/ui/data/NSGameHelperShapes.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"

// The picture kind has to be set before the layout is loaded, since bind reads it.
RaidMonsterIcon::RaidMonsterIcon(std::string_view layoutFile, Picture picture) : picture_(picture) {
    loadLayout(layoutFile);
    hp_->setPercentage(0);
}

void RaidMonsterIcon::bind(LayoutBinder& layout) {
    layout.member("m_pFace", face_);
    layout.member("m_pProcess", hp_);
    layout.member("m_pNodeCover", cover_);
    // For a card the frame stays unbound, and setData does not touch it.
    if (picture_ == Picture::faceInFrame) layout.member("m_pSprite", frame_);
}

// When the monster's type is unknown the picture stays as it was, but the bar and the cover still
// follow the record.
void RaidMonsterIcon::setData(const Vey_Carlos_Fairy& monster) {
    const int form = NSGameHelper::getShapeTypeByRank(monster.rank);
    if (const GerTemplete* kind =
            Zan_GerManager::getInstance()->getGerTempleteByID(static_cast<uint16_t>(monster.typeID))) {
        if (picture_ == Picture::card) {
            NSGameHelper::setSpriteFrame(face_, kind->getGerCard(form));
        } else {
            NSGameHelper::setSpriteFrame(face_, kind->getGerFace(form));
            NSGameHelper::setHeadFrame(frame_, kind->star, HeadFrame::monster, monster.rank);
        }
    }
    // Zero and anything below count as fallen; the bar is then set to 0 outright, without asking
    // for a percentage.
    const bool fallen = monster.nowHp <= 0;
    cover_->setVisible(fallen);
    hp_->setPercentage(fallen ? 0 : raidflight::hpPercent(monster.nowHp, monster.maxHp));
}

// Adds without clearing the holder, so a second call lays another figure over the first. An
// unknown template or a layout that fails to load adds nothing.
void RaidAircraftShowcase::addAircraftFigure(Node& holder, int fly, int blood) {
    const Vey_KarosAirCraftTemplete* aircraft = Vey_KarosManager::getInstance()->getAirCraftTempleteByID(fly);
    if (!aircraft) return;
    Ref<Node> figure = loadResource(aircraft->iconPath);
    if (!figure) return;
    holder.addChild(figure);
    if (Timelines* timelines = Timelines::of(figure)) timelines->play(raidflight::bloodTimeline(blood));
}
