/*
 * Lays out both teams of a replayed fight in columns, tells the outcome from the watching player's
 * side, and offers to leave or to play the fight again. The window keeps its own copy of the
 * battle setup for that second run. Each row is a small widget that dresses itself from a
 * monster's kind, rank and whether it fell.
 */
#include "Game/battle/view/results/Zan_LayerResultRepLay.h"

#include "Common/audio/Zan_Audio.h"
#include "Common/text/Format.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

/// The anchor is the place of the second row.
void showColumn(Node& anchor, const std::vector<p_fighter>& monsters) {
    constexpr int mostRows = 6;
    const Size size = anchor.getContentSize();
    int row = 0;
    for (const p_fighter& monster : monsters) {
        const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(monster.typeID);
        // A monster of unknown kind takes no row, so the column has no gap; those after the sixth
        // row are passed over.
        if (!kind || row == mostRows) continue;
        // Row 0 lies half a height above the anchor's origin and each next one a full height
        // lower: at a height of 100 the rows are at 50, -50, -150 and so on to -450.
        anchor.addChild(make<Zan_NodeReplayGerUnite>(*kind, monster.rank, monster.hp <= 0))
            ->setPosition({size.width / 2, -(static_cast<float>(row++) - 0.5f) * size.height});
    }
}

}  // namespace

Zan_LayerResultRepLay::Zan_LayerResultRepLay(const FightOutcome& outcome) : battle_(outcome.battle) {
    loadLayout("ccbfiles/gui_result_compareteam3.ccbi");
    showColumn(*ownColumn_, outcome.ownMonsters);
    showColumn(*enemyColumn_, outcome.enemyMonsters);
    // The record tells how its left side did; when the player watches his own fight from the right, as
    // the defender of a report does, the outcome is his and the other way round.
    const bool playerOnRight =
        battle_.names && battle_.names->opponent == Zan_RoleData::getInstance()->getName();
    // Unequal means won: a record lost by the left side is a victory for a player on the right.
    // Without names playerOnRight is false, and the record's outcome stands.
    const bool won = outcome.won() != playerOnRight;
    victory_->setVisible(won);
    defeat_->setVisible(!won);
    // The names are optional; without them both labels keep the layout's text.
    if (!battle_.names) return;
    ownName_->setText(battle_.names->own);
    enemyName_->setText(battle_.names->opponent);
}

void Zan_LayerResultRepLay::bind(LayoutBinder& layout) {
    layout.member("my_role_name", ownName_);
    layout.member("enemy_role_name", enemyName_);
    layout.member("my_pos", ownColumn_);
    layout.member("enemy_pos", enemyColumn_);
    layout.member("m_pNodeSuccess", victory_);
    layout.member("m_pNodeFailed", defeat_);
    bindExit(layout, "onBackClicked");
    layout.button("onReplayClicked", [this] {
        // Once the window has begun to leave the battle, a late tap must not start the fight
        // again.
        if (hasLeft()) return;
        removeFromParent();
        playMusic(Music::main);
        rePlay(battle_);
    });
}

// The layout comes first, since it binds the members that the other lines fill.
Zan_NodeReplayGerUnite::Zan_NodeReplayGerUnite(const GerTemplete& kind, int rank, bool dead) {
    loadLayout("ccbfiles/obj_general_unit3.ccbi");
    deadMark_->setVisible(dead);
    NSGameHelper::setMonsterIconDetailByTid(kind.typeID, rank, {.picture = face_, .frame = frame_});
    name_->setText(kind.nameAtRank(rank));
    NSGameHelper::setQualityColor(name_, kind.star);
    elite_->setVisible(rank >= 2);
    // The picture's number falls as the rank rises: ranks 2 to 4 take 3, ranks 5 to 9 take 2, and
    // 10 or more take 1. A rank below 2 gets picture 3 too, but stays hidden.
    NSGameHelper::setSpriteFrameWithFrameCache(elite_, format("pic_icon_elite_%d.png", rank >= 10  ? 1
                                                                                       : rank >= 5 ? 2
                                                                                                   : 3));
}

void Zan_NodeReplayGerUnite::bind(LayoutBinder& layout) {
    layout.member("sprite_face", face_);
    layout.member("sprite_quality", frame_);
    layout.member("sprite_elite", elite_);
    layout.member("name", name_);
    layout.member("m_pNodeIsDead", deadMark_);
}
