/*
 * Shows one dungeon of a chapter as a card on the map and opens its detail window when clicked.
 * setObject may be called again whenever the dungeon changes: it sets visibility and the guide's
 * anchor first, then fills in the card. The node keeps just the dungeon's id. A click looks the
 * record up again through the enclosing map, so the detail window starts from what the map holds
 * at that moment.
 */
#include "Game/pve/view/campaign/Vey_NodeAbsolveDoungen.h"

#include "Common/text/Format.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/pve/view/campaign/Vey_LayerDoungenDetail.h"
#include "Game/pve/view/campaign/Vey_LayerDungeonUnit.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelper.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/render/Pictures.h"

namespace {

/// Every third dungeon stands out, and the last one more so.
std::string_view backingOf(int number) {
    // The last stop is tested first, so that it keeps its own picture even if its number divides
    // by three. Short of the last, 6 gets the 01 picture and 7 the 00 one.
    if (number == StopMap::stopCount) return "pic_grimoire_box_bg02.png";
    return number % 3 == 0 ? "pic_grimoire_box_bg01.png" : "pic_grimoire_box_bg00.png";
}

}  // namespace

Vey_NodeAbsolveDoungen::Vey_NodeAbsolveDoungen() {
    engine::loadSheet("pic_grimoire.plist");
    loadLayout("ccbfiles/obj_chapter_dungon_unit.ccbi");
}

void Vey_NodeAbsolveDoungen::bind(LayoutBinder& layout) {
    layout.members("m_pStar{}", stars_, 0);
    layout.member("m_pName", name_);
    layout.member("m_pNum", number_);
    layout.member("m_pFightCount", tries_);
    layout.member("m_pButton", button_);
    layout.member("SpriteRank", backing_);
    layout.member("m_pQuallity", qualityFrame_);
    layout.member("m_pNodeIn", markHolder_);
    layout.member("tutorial", anchor_);
    layout.button("onDungeonClick", &Vey_NodeAbsolveDoungen::onDungeonClick);
}

Node* Vey_NodeAbsolveDoungen::getShowSprite() const {
    return pictureOf(*button_);
}

void Vey_NodeAbsolveDoungen::setObject(const Zan_DungeonData* dungeon) {
    const bool isOpen = dungeon && dungeon->isCanTouch;
    // The next dungeon is an open one that has no score yet.
    const bool isNext = isOpen && dungeon->bestScore == 0;
    setVisible(isOpen);
    // Comes before the early return, so that a node that is closed or emptied also withdraws its
    // anchor.
    goTuril(isNext);
    if (!isOpen) return;

    dungeonId_ = dungeon->id;
    showBoss(*dungeon);
    name_->setText(dungeon->name);
    number_->setText(shown::count(dungeon->number));
    // A best score of 2 shows the stars at index 0 and 1 and hides the one at 2.
    for (int index = 0; const Member<Node>& star : stars_) star->setVisible(index++ < dungeon->bestScore);
    tries_->setText(shown::countOf(dungeon->leftTime, dungeon->maxTimes));
    tries_->setColor(dungeon->leftTime == 0 ? colors::red : colors::green);
    // Cleared first, or marks would pile up over repeated calls and stay on a dungeon that has
    // since been won.
    markHolder_->removeAllChildren();
    if (isNext) markHolder_->addChild(loadResource("ccbfiles/obj_dungeon_battlewarn.ccbi"));
}

void Vey_NodeAbsolveDoungen::showBoss(const Zan_DungeonData& dungeon) {
    const GerTemplete* boss =
        Zan_GerManager::getInstance()->getGerTempleteByID(static_cast<uint16_t>(dungeon.dungeonIcon));
    // Without a template the picture, frame, backing and colours stay as they were, while
    // setObject still fills in the texts.
    if (!boss) return;
    NSGameHelper::setSpriteFrame(pictureOf(*button_), boss->getGerCard());
    NSGameHelper::setQualityFrameByStar(qualityFrame_, boss->star);
    NSGameHelper::setSpriteFrame(backing_, backingOf(dungeon.number));
    NSGameHelper::setColorByStar(name_, boss->star);
    NSGameHelper::setColorByStar(number_, boss->star);
}

void Vey_NodeAbsolveDoungen::goTuril(bool isNext) {
    tutorialAnchors().clear();
    if (isNext) tutorialAnchors().offer("tutorial", anchor_);
}

void Vey_NodeAbsolveDoungen::onDungeonClick() {
    auto* map = findAncestor<Vey_LayerDungeonUnit>();
    // A node outside a map, or one whose id the map doesn't know, ignores the click.
    const Zan_DungeonData* dungeon = map ? map->queryDungeonDataById(dungeonId_) : nullptr;
    if (!dungeon) return;
    completeOpenTutorialStep();
    goTuril(false);
    map->pushLayer(make<Vey_LayerDoungenDetail>(*dungeon), Push::onTop);
}
