/*
 * Fills a member card from one monster's record and turns a tap into a request for its owner's
 * line-up. The tap first registers a listener for the reply and then sends. The reply removes the
 * listener and opens the equipment window at this card's monster. The world king's card replaces
 * only the tap, and falls back to the plain request in one case.
 */
#include "Game/pvp/compare/view/Zan_NodeTeamCompare.h"

#include "Common/text/Format.h"
#include "Game/monsters/data/TeamDetail.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/monsters/view/equipment/Zan_LayerEqCompare.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/pvp/compare/view/Zan_SceneTeamCompare.h"
#include "Game/pvp/worldking/data/Vey_WorldKingInterface.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/enclosingWindow.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

Zan_NodeTeamCompare::Zan_NodeTeamCompare(const Vey_GerView& monster, uint32_t roleID, bool team3v3)
    : typeID_(monster.typeID), roleID_(roleID), team3v3_(team3v3) {
    // Must come first, since the labels and sprites used below are bound from the layout.
    loadLayout("ccbfiles/obj_general_unit2.ccbi");
    NSGameHelper::setMonsterIconDetailByTid(monster.typeID, monster.rank,
                                            {.picture = face_, .name = name_, .frame = quality_});
    // Set after the helper, which is handed the same label, so that this name is the one that
    // stays.
    name_->setText(Zan_GerManager::getInstance()->getGerRealName(monster.typeID, monster.rank));
    level_->setText(std::string("Lv.") + shown::level(monster.level));
    elite_->setVisible(isElite(monster.rank));
}

void Zan_NodeTeamCompare::bind(LayoutBinder& layout) {
    layout.member("name", name_);
    layout.member("level", level_);
    layout.member("sprite_face", face_);
    layout.member("sprite_elite", elite_);
    layout.member("sprite_quality", quality_);
    layout.button("onDel1Clicked", [this] { onDel1Clicked(); });
    // Both buttons reach the virtual handler, so a world king's card answers either of them with
    // its own request.
    layout.button("onDel2Clicked", [this] { onDel1Clicked(); });
}

void Zan_NodeTeamCompare::onDel1Clicked() {
    if (!team3v3_) return askPlainDetails();
    awaitDetails(TeamViewOtherDtlReply::id);
    Zan_TeamData::getInstance()->cs_team_view_other_dtl(roleID_);
}

void Zan_NodeTeamCompare::askPlainDetails() {
    awaitDetails(GerViewOtherDtlReply::id);
    auto* team = Zan_TeamData::getInstance();
    const bool own = roleID_ == Zan_RoleData::getInstance()->getUID();
    // The last server belongs to the last team asked for, so the player's own card sends 0 in its
    // place.
    team->cs_ger_view_other_dtl(roleID_, own ? 0 : team->getLastServerID());
}

void Zan_NodeTeamCompare::awaitDetails(MessageId replyId) {
    listen<TeamDetail>(replyId, [this, replyId](const TeamDetail& team) {
        stopListening(replyId);
        onGerTeamDataDtl(team);
    });
}

void Zan_NodeTeamCompare::onGerTeamDataDtl(const TeamDetail& team) {
    ViewedLineUp lineUp = viewedLineUpOf(team);
    // Worked out before the line-up is moved into the window, which leaves nothing here to search.
    const int start = startIndexOf(lineUp, typeID_);
    const auto window = make<Zan_LayerEqCompare>(std::move(lineUp), start);
    // A card that no comparison scene encloses drops the window unopened.
    if (Zan_LayerWindow* scene = enclosingWindow<Zan_SceneTeamCompare>(*this))
        scene->pushLayer(window, Push::inPlace);
}

void Vey_NodeTeamCompare::onDel1Clicked() {
    // Asks through the world king, or as the plain card when the player has not signed up and this is not a
    // fighter's card.
    auto* king = findEntrance<Vey_WorldKingInterface>();
    if (!king) return;
    if (!king->getInfo().isSign() && !isWorldKing_) return askPlainDetails();
    // The answer comes under the same reply id as the plain request's, so only the sending
    // differs.
    awaitDetails(GerViewOtherDtlReply::id);
    king->cs_alien_view_other_dtl(getRoleID());
}
