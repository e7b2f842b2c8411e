/*
 * Fills a window about one player from the record its raid's manager keeps as last looked at,
 * while the monsters come in as an argument. The mode given to the constructor chooses the
 * manager, so that manager must hold the player before setGerArrayAddReport() is called. Monster
 * cards are added to their slots and none are cleared first, so a second call would lay new cards
 * over the old ones.
 */
#include "Game/raids/view/dragon/Vey_LayerDragonPlayerReport.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_ServerList.h"
#include "Game/raids/data/Vey_DragonManager.h"
#include "Game/raids/data/Vey_KarosManager.h"
#include "Game/raids/data/Vey_TwinsManager.h"
#include "Game/raids/view/map/RaidMonsterIcon.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"

Vey_LayerDragonPlayerReport::Vey_LayerDragonPlayerReport(Mode mode) : mode_(mode) {
    loadLayout("ccbfiles/gui_dragon_report.ccbi");
}

void Vey_LayerDragonPlayerReport::bind(LayoutBinder& layout) {
    layout.member("m_pAirCraft", aircraft_);
    layout.members("m_pNode{}", places_, 0);
    layout.member("m_pRoleName", name_);
    layout.member("m_pServerName", server_);
    layout.member("m_pLevel", level_);
    layout.member("m_pLevelTitle", levelTitle_);
    layout.member("m_pPower", power_);
    layout.member("m_pdes", description_);
    layout.button("onCloseClick", [this] { removeFromParent(); });
}

void Vey_LayerDragonPlayerReport::setGerArrayAddReport(const std::vector<Vey_Carlos_Fairy>& monsters) {
    int32_t serverID = 0;
    if (mode_ == twins) {
        const Vey_Twins_Player* player = Vey_TwinsManager::getInstance()->getLastLookPlayer();
        // Without a remembered player nothing is filled in, and the monsters are left out too.
        if (!player) return;
        name_->setText(player->name);
        power_->setText(shown::count(static_cast<long long>(player->fightPower)));
        serverID = player->serverID;
        addAircraftFigure(*aircraft_, player->fly, player->blood);
        // A Twins player's record has no level: its caption goes with it.
        level_->setVisible(false);
        levelTitle_->setVisible(false);
        description_->setVisible(false);
    } else {
        const Vey_Carlos_Player* player = Vey_DragonManager::getInstance()->getLastLookPlayer();
        if (!player) return;
        name_->setText(player->name);
        level_->setText(shown::level(player->level));
        power_->setText(shown::count(static_cast<long long>(player->power)));
        serverID = player->serverID;
        addAircraftFigure(*aircraft_, player->fly, player->blood);
    }
    // An ID the server list does not know leaves the layout's own text in place.
    if (const ServerEntry* server = Zan_ServerList::getInstance()->getServerListByID(serverID))
        server_->setText(format(getText("50000107"), server->id, server->name));
    // Both bounds are needed: four monsters leave the last two slots empty, and of eight the last
    // two are dropped.
    for (size_t i = 0; i < monsters.size() && i < places; ++i) {
        auto icon = make<Vey_NodeDragonGer>();
        icon->setData(monsters[i]);
        // The card is drawn around its origin, as the slot is.
        places_[i]->addChild(icon);
    }
}
