/*
 * Draws the tier badge twice, as current_ and previous_, so that a timeline can play from the old
 * one to the new. The constructor fills both sets alike. update rewrites only current_ and starts
 * the timeline, whose end calls showPrevious to bring previous_ level with current_ for the next
 * change.
 */
#include "Game/pvp/view/doublebattle/Vey_NodeDoubleBattleRankIcon.h"

#include "Common/text/Format.h"
#include "Game/pvp/data/DoubleBattleRules.h"
#include "Game/pvp/data/Vey_DoubleBattleManager.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

void loadDoubleBattlePictures() {
    const Vey_DoubleBattleManager& manager = *Vey_DoubleBattleManager::getInstance();
    engine::loadSheet("pic_new_pvp.plist");
    if (!manager.getIamge().empty()) engine::loadSheet(manager.getIamge());
    if (!manager.getIamge2().empty()) engine::loadSheet(manager.getIamge2());
}

Vey_NodeDoubleBattleRankIcon::Vey_NodeDoubleBattleRankIcon(int rankType, int rankLevel)
    : rankType_(rankType == 0 ? 1 : rankType), rankLevel_(rankLevel == 0 ? 5 : rankLevel) {
    loadDoubleBattlePictures();
    timelines_ = engine::Timelines::of(loadLayout("ccbfiles/obj_newpvp_level_icon.ccbi").root);
    // The sets take plain pointers out of the members that bind names, so they can be filled only
    // once the layout is loaded.
    current_.names = {names_[0], names_[1]};
    current_.levels = {levels_[0], levels_[1]};
    previous_.names = {namePre_};
    previous_.levels = {levelPre_};
    show(current_, rankType_, rankLevel_);
    show(previous_, rankType_, rankLevel_);
}

void Vey_NodeDoubleBattleRankIcon::bind(LayoutBinder& layout) {
    layout.members("m_picon{}", current_.badges);
    layout.members("m_pRankName{}", names_);
    layout.members("m_pRankLevel{}", levels_);
    layout.members("m_piconPre{}", previous_.badges);
    layout.member("m_pRankNamePre", namePre_);
    layout.member("m_pRankLevelPre", levelPre_);
}

/// The two highest tiers have no levels: their name takes the middle.
void Vey_NodeDoubleBattleRankIcon::show(const Set& set, int rankType, int rankLevel) {
    const Vey_DoubleBattleRankTemplete* tier =
        Vey_DoubleBattleManager::getInstance()->getRankTempleteByType(static_cast<int8_t>(rankType));
    if (tier) {
        for (Sprite* badge : set.badges) badge->setPicture(tier->icon);
        for (Sprite* name : set.names) name->setPicture(tier->wordIcon);
    }
    // Level 3 gives pic_word_03.png. A level without a picture keeps the lettering it had.
    const std::string level = format("pic_word_0%d.png", rankLevel);
    for (Sprite* lettering : set.levels) {
        if (engine::hasPicture(level)) lettering->setPicture(level);
        lettering->setVisible(tierHasLevels(rankType));
    }
}

void Vey_NodeDoubleBattleRankIcon::update(int rankType, int rankLevel) {
    if (rankType == rankType_ && rankLevel == rankLevel_) return;
    const bool tierChanged = rankType != rankType_;
    rankType_ = rankType;
    rankLevel_ = rankLevel;
    show(current_, rankType_, rankLevel_);
    // Without timelines nothing would call back later, so the previous set follows at once.
    if (!timelines_) return showPrevious();
    timelines_->setOnComplete([this] { showPrevious(); });
    // From tier 2 level 3, a change to level 4 plays the default timeline, and one to tier 3 plays
    // the second.
    timelines_->play(tierChanged ? "Default Timeline 2" : engine::Timelines::defaultName);
}

void Vey_NodeDoubleBattleRankIcon::showPrevious() {
    if (timelines_) timelines_->setOnComplete({});
    show(previous_, rankType_, rankLevel_);
}

void Vey_NodeDoubleBattleRankIcon::onExit() {
    // The handler holds a bare this, so it is dropped before the node leaves the scene.
    if (timelines_) timelines_->setOnComplete({});
    Widget::onExit();
}
