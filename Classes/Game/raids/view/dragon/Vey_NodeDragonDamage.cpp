/*
 * Fills one row of a damage ranking, with an overload of setData() for each raid. Both put the
 * name and server in first, then work out the whole that the damage is measured against and pass
 * the share to showDamage().
 */
#include "Game/raids/view/dragon/Vey_NodeDragonDamage.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_ServerList.h"
#include "Game/raids/data/RaidDamage.h"
#include "Game/raids/data/Vey_DragonManager.h"
#include "Game/raids/data/Vey_TwinsManager.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/nodes/Label.h"

Vey_NodeDragonDamage::Vey_NodeDragonDamage(Kind kind) {
    loadLayout(kind == own ? "ccbfiles/obj_dragon_count_myself.ccbi"
                           : "ccbfiles/obj_dragon_count_myteam.ccbi");
}

void Vey_NodeDragonDamage::bind(LayoutBinder& layout) {
    layout.member("m_pSize", size_);
    layout.member("m_pName", name_);
    layout.member("m_pServer", server_);
    layout.member("m_pLevel", level_);
    layout.member("m_pRes", result_);
}

void Vey_NodeDragonDamage::showServer(const std::string& name, int32_t serverID) {
    name_->setText(name);
    if (const ServerEntry* server = Zan_ServerList::getInstance()->getServerListByID(serverID))
        server_->setText(format(getText("50000107"), server->id, server->name));
}

// The share is rounded to a whole number, so 12.4 reads as 12%. A share outside the range keeps
// the damage figure and replaces just the percentage.
void Vey_NodeDragonDamage::showDamage(int level, int64_t damage, double share) {
    level_->setText(shown::level(level));
    // A share of the whole lies from 0 to 100 per cent; past it, the figures came garbled.
    const std::string shownShare =
        share >= 0 && share <= 100 ? format("%.f", share) : std::string(shown::unknown);
    result_->setText(format("%s (%s%%)", shown::amount(damage), shownShare));
}

void Vey_NodeDragonDamage::setData(const Vey_Carlos_Player& player) {
    const Vey_DragonManager& dragon = *Vey_DragonManager::getInstance();
    showServer(player.name, player.serverID);
    const Vey_Dragon_Role* role = dragon.getDragonRoleBy(player.roleID, player.serverID);
    // The name and server are already shown by now; without a role there is no level or damage to
    // add.
    if (!role) return;
    const int64_t total = dragonDamageTotal(dragon.islands(), dragon.roles());
    showDamage(role->level, role->damageScore, damageShare(role->damageScore, total));
}

void Vey_NodeDragonDamage::setData(const Vey_Twins_Rank_Del& row) {
    Vey_TwinsManager& twins = *Vey_TwinsManager::getInstance();
    showServer(row.name, row.serverID);
    int64_t total = 0;
    for (const auto& [id, boss] : twins.bosses()) total += boss.maxBlood;
    // The whole is the bosses' full blood. When that sums to zero, the ranked scores stand in for
    // it: with scores of 300 and 100, each row is measured against 400.
    if (total == 0)
        for (const Vey_Twins_Rank_Del& each : twins.ranks()) total += each.score;
    showDamage(row.level, row.score, damageShare(row.score, total));
}
