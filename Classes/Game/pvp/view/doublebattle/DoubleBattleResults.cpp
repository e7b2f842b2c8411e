/*
 * Shows the end of a double battle and the end of a watched replay. The first works from the
 * change in score alone; the second takes its players from the match the manager holds as being
 * replayed, and can ask for the battle again. Both load their layout first, since the members they
 * fill are tied in bind.
 */
#include "Game/pvp/view/doublebattle/DoubleBattleResults.h"

#include "Common/text/Format.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/pvp/data/Vey_DoubleBattleManager.h"
#include "Game/pvp/view/doublebattle/Vey_NodeDoubleBattleRankIcon.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

Vey_LayerResultDoubelBattle::Vey_LayerResultDoubelBattle(int32_t scoreChange) {
    loadLayout("ccbfiles/gui_result_newpvp.ccbi");
    // A change of 0 counts as no gain: 15 shows +15 in the gain node, while 0 and -12 go to the
    // loss node as they are.
    const bool gained = scoreChange >= 1;
    showOutcome(gained);
    gainNode_->setVisible(gained);
    lossNode_->setVisible(!gained);
    if (gained) {
        // The two ways to grow stronger are offered only when no points were gained.
        toyShop_->setVisible(false);
        powerUp_->setVisible(false);
        gain_->setText(std::string("+") + shown::count(scoreChange));
    } else {
        loss_->setText(shown::count(scoreChange));
    }
}

void Vey_LayerResultDoubelBattle::bind(LayoutBinder& layout) {
    layout.member("m_pNodeAdd", gainNode_);
    layout.member("m_pNodeDes", lossNode_);
    layout.member("m_pAddScore", gain_);
    layout.member("m_pDesScore", loss_);
    layout.member("node_toyhsop", toyShop_);
    layout.member("node_powerup", powerUp_);
    bindExit(layout, "onBackClicked");
    bindExit(layout, "onToyShopClicked", kSceneTipLayerType::shop);
    bindExit(layout, "onPowerUpClicked", kSceneTipLayerType::powerUp);
}

// The outcome is set before the match is looked up, so it shows even if the manager has no
// replayed match. The players' places then stay as the layout has them.
Vey_LayerResulDoubleBattleReplay::Vey_LayerResulDoubleBattleReplay(int32_t winFlag) {
    loadLayout("ccbfiles/gui_result_npreport.ccbi");
    ours_->setVisible(winFlag >= 1);
    enemy_->setVisible(winFlag < 1);
    showOutcome(false);
    loadDoubleBattlePictures();
    const auto* manager = Vey_DoubleBattleManager::getInstance();
    const Vey_DoubleBattleMacthUnit* record = manager->getReplayedMatch();
    if (!record) return;
    // The last match tells only the others' names: their faces are not guessed.
    const bool namesOnly = record == manager->getLastMatch();
    // Stops at the shorter of the two counts, so a record with fewer than four players leaves the
    // remaining places untouched.
    for (size_t index = 0; index < std::min(players, record->players.size()); ++index) {
        const Vey_DoubleBattleRole& player = record->players[index];
        // In the last match a server number of 0 marks a player known by name only. One with a
        // server number still gets a face, as does everyone in any other record.
        if (namesOnly && player.serverID == 0) {
            heads_[index]->setVisible(false);
        } else {
            NSGameHelper::setRoleIcon(heads_[index], player.sex == 1, static_cast<uint32_t>(player.head),
                                      player.title);
        }
        names_[index]->setText(player.name);
        // A server number above 0 is written out, so 12 gives 12区; otherwise the label is emptied,
        // not left with the layout's text.
        servers_[index]->setText(player.serverID > 0 ? format("%d区", player.serverID) : "");
    }
}

void Vey_LayerResulDoubleBattleReplay::bind(LayoutBinder& layout) {
    layout.members("roleIcon{}", heads_);
    layout.members("roleName{}", names_);
    layout.members("m_pServer{}", servers_);
    layout.member("m_pOur", ours_);
    layout.member("m_pEnemy", enemy_);
    bindExit(layout, "onBackClicked");
    layout.button("onReplayClicked", &Vey_LayerResulDoubleBattleReplay::onReplayClicked);
}

/// The reply to the replay request starts the battle again.
void Vey_LayerResulDoubleBattleReplay::onReplayClicked() {
    // The window can go first because what is asked for lies with the manager: nothing of this
    // window is read after this call.
    leave();
    auto* manager = Vey_DoubleBattleManager::getInstance();
    manager->cs_doublematch_replay(manager->getLastReplay());
}
