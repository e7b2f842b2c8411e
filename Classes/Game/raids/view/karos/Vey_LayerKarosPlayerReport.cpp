/*
 * Builds the report on the player that a camp raid's manager last looked at. The CampRaid given to
 * the window picks the manager and is handed on to each fight row, whose button asks that same
 * manager for the replay. Monsters and fights come from the caller, but the name, server and
 * aircraft are read from the manager, so the manager must know the player before
 * setGerArrayAddReport is called.
 */
#include "Game/raids/view/karos/Vey_LayerKarosPlayerReport.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_ServerList.h"
#include "Game/raids/data/RaidReports.h"
#include "Game/raids/data/Vey_GalacticaManager.h"
#include "Game/raids/data/Vey_KarosManager.h"
#include "Game/raids/view/map/RaidMonsterIcon.h"
#include "engine/nodes/Label.h"

namespace {

// Any value other than karos gets the Galactica manager, so a further raid would need its own
// branch here.
CampRaidManager& managerOf(CampRaid raid) {
    if (raid == CampRaid::karos) return *Vey_KarosManager::getInstance();
    return *Vey_GalacticaManager::getInstance();
}

}  // namespace

// The two managers keep different record types, hence a branch for each. The values go into a
// struct of their own, and nullopt means that no player has been looked at.
std::optional<LookedAtPlayer> lookedAtPlayer(CampRaid raid) {
    if (raid == CampRaid::karos) {
        const Vey_Carlos_Player* player = Vey_KarosManager::getInstance()->getLastLookPlayer();
        if (!player) return std::nullopt;
        return LookedAtPlayer{player->name, player->serverID, player->fly, player->blood};
    }
    const Vey_Galactica_Player* player = Vey_GalacticaManager::getInstance()->getLastLookPlayer();
    if (!player) return std::nullopt;
    return LookedAtPlayer{player->name, player->serverID, player->fly, player->blood};
}

// A fight

Vey_NodeMegawarReport::Vey_NodeMegawarReport(CampRaid raid) : raid_(raid) {
    loadLayout("ccbfiles/obj_megawar_report.ccbi");
}

void Vey_NodeMegawarReport::bind(LayoutBinder& layout) {
    layout.member("m_pNodeSize", size_);
    layout.member("m_pDes", description_);
    layout.button("onCheckClick", &Vey_NodeMegawarReport::onCheckClick);
}

void Vey_NodeMegawarReport::setData(const Vey_Carlos_Replay_Dtl& fight) {
    fight_ = fight;
    const std::optional<LookedAtPlayer> player = lookedAtPlayer(raid_);
    // The name lets the line be told from that player's side; without a player an empty name is
    // passed.
    const RaidFightLine line = describeRaidFight(fight, player ? player->name : std::string());
    description_->setText(line.text);
    description_->setColor(line.colour);
}

void Vey_NodeMegawarReport::onCheckClick() {
    CampRaidManager& raid = managerOf(raid_);
    // The request carries only the replay's id, so both names are left with the manager first.
    raid.setReplayNames(fight_.attackName, fight_.defName);
    raid.requestReplay(fight_.replayUID);
}

// The report

Vey_LayerKarosPlayerReport::Vey_LayerKarosPlayerReport(CampRaid raid) : raid_(raid) {
    loadLayout("ccbfiles/gui_megawar_report.ccbi");
}

void Vey_LayerKarosPlayerReport::bind(LayoutBinder& layout) {
    layout.member("m_pOwner", owner_);
    layout.member("m_pAirCraft", aircraft_);
    layout.member("m_pNodeList", list_);
    layout.member("m_pNoFight", noFight_);
    layout.members("m_pNode{}", places_, 0);
    layout.button("onCloseClick", [this] { removeFromParent(); });
}

// Call it once for each window: the icons are added to their places without clearing them.
void Vey_LayerKarosPlayerReport::setGerArrayAddReport(const std::vector<Vey_Carlos_Fairy>& monsters,
                                                      const std::vector<Vey_Carlos_Replay_Dtl>& fights) {
    const std::optional<LookedAtPlayer> player = lookedAtPlayer(raid_);
    if (!player) return;
    const ServerEntry* server = Zan_ServerList::getInstance()->getServerListByID(player->serverID);
    // A server that is not in the list leaves the name alone.
    owner_->setText(server ? format(getText("20000437"), player->name, server->id, server->name)
                           : player->name);
    addAircraftFigure(*aircraft_, player->fly, player->blood);
    fights_.show(list_, fights, [raid = raid_](const Vey_Carlos_Replay_Dtl& fight) -> Ref<Node> {
        auto cell = make<Vey_NodeMegawarReport>(raid);
        cell->setData(fight);
        return cell;
    });
    // One who has neither attacked nor been attacked in this war has nothing under the heading yet.
    noFight_->setVisible(fights.empty());
    // Eight monsters fill places 0 to 5 and the last two are dropped; four leave places 4 and 5
    // empty.
    for (size_t i = 0; i < monsters.size() && i < places; ++i) {
        auto icon = make<Vey_NodeKarosGer>();
        icon->setData(monsters[i]);
        places_[i]->addChild(icon);
    }
}
