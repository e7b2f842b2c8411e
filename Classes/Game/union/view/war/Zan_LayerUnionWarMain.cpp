/*
 * Draws both sides of the war as figures on a map that scrolls across, and opens a fighter's
 * record over it. The war's state lives in the shared data manager; a figure keeps a role id and a
 * side and looks its fighter up again at each redraw. A tap marks the fighter there and asks for
 * his history, and the reply opens the record, which takes its subject from that mark. The mark
 * blocks further taps on the map until it is cleared. Once the battle time is reached, the map
 * closes itself and asks for the war's state again.
 */
#include "Game/union/view/war/Zan_LayerUnionWarMain.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/battle/data/startBattle.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_ServerList.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "Game/ui/view/placement.h"
#include "Game/union/data/Zan_UnionWarDataManager.h"
#include "Game/union/data/showUnionRefusal.h"
#include "Game/union/view/hall/Zan_LayerUnionCommand.h"
#include "Game/union/view/war/UnionWarRules.h"
#include "Game/union/view/war/Zan_LayerUnionWarReport.h"
#include "engine/controls/ScrollView.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

constexpr int warFunction = 405;
/// The second ten of a side stand further back, and look smaller.
constexpr int frontRow = 10;

Zan_UnionWarDataManager& war() {
    return *Zan_UnionWarDataManager::getInstance();
}

// May give null, so callers check the side before they read it.
const Zan_FightUnionData* sideOf(bool isOur) {
    return isOur ? war().getUinionLeft() : war().getUinionRight();
}

}  // namespace

// A figure

Zan_NodeUnionFightUnite::Zan_NodeUnionFightUnite(bool isOur, uint32_t roleID)
    : isOur_(isOur), roleID_(roleID) {
    loadWarPictures();
    // Both layouts go through the same bind, so a name bound there has to suit the own figure and
    // the enemy one alike.
    loadLayout(isOur ? "ccbfiles/obj_unionwar_fight_teamunit.ccbi"
                     : "ccbfiles/obj_unionwar_fight_enemyunit.ccbi");
}

void Zan_NodeUnionFightUnite::bind(LayoutBinder& layout) {
    layout.member("sprite_face", face_);
    layout.members("m_pFight{}", fights_, 0);
    layout.members("m_pStar{}", stars_, 0);
    layout.member("m_pScore", score_);
    layout.member("m_pName", name_);
    layout.member("m_pNodeActive", active_);
    layout.member("m_pNodeName", nameNode_);
    layout.member("m_pNodeGetStar", getStar_);
    layout.member("m_pNodeStar", starNode_);
    layout.member("menu", menu_);
    layout.button("onFighterClick", &Zan_NodeUnionFightUnite::onFighterClick);
}

void Zan_NodeUnionFightUnite::setIconScale(float scale) {
    face_->setScale(scale);
}

void Zan_NodeUnionFightUnite::hideInfo() {
    for (Node* node : {active_.get(), nameNode_.get(), getStar_.get(), starNode_.get(), menu_.get()})
        node->setVisible(false);
}

void Zan_NodeUnionFightUnite::onResetWnd() {
    const Zan_UnionFighter* fighter = war().findFighter(roleID_, isOur_);
    // A fighter who is not found leaves the figure as it was last drawn.
    if (!fighter) return;
    name_->setText(fighter->roleName);
    showFirst(fights_, fighter->attackTimes);
    showFirst(stars_, fighter->defineTimes);
    score_->setText(shown::count(fighter->roleStar));
    // One look word picks both the picture and the timeline, so a new look needs a team picture,
    // an enemy picture and a timeline of that name.
    const std::string_view look = figureLookOf(fighter->defineTimes);
    NSGameHelper::setSpriteFrameWithFrameCache(
        face_, format("pic_union_%s_%s.png", isOur_ ? "team" : "enemy", look));
    timelines()->play(look);
}

void Zan_NodeUnionFightUnite::onFighterClick() {
    // With no map among its ancestors, a tap asks to view the player instead: with server 0 for an
    // own fighter, with the enemy server of the outcome for the other side, and not at all for the
    // player himself.
    if (!findAncestor<Zan_LayerUnionWarMain>()) {
        if (roleID_ == Zan_RoleData::getInstance()->getUID()) return;
        const auto server = static_cast<uint16_t>(isOur_ ? 0 : war().getOutcome().enemySeverID);
        return Zan_TeamData::getInstance()->cs_ger_view_other(roleID_, server);
    }
    // One look at a time: while a fighter is marked, a tap on another figure does nothing.
    if (war().getNowCheckFighter()) return;
    if (!war().findFighter(roleID_, isOur_)) return war().clearNowCheckFighter();
    Zan_Message::showWait();
    // The mark is set before the request goes out, because onHistory drops a reply that finds no
    // fighter marked.
    war().setNowCheckFighter(roleID_, isOur_);
    war().cs_familyfighte_get_fighter_history(roleID_);
}

// The map

Zan_LayerUnionWarMain::Zan_LayerUnionWarMain() {
    loadWarPictures();
    loadLayout("ccbfiles/gui_unionwar_waring.ccbi");
    // Loading the layout is what binds mapArea_, so its size can be read only from here on.
    view_ = make<ScrollView>(mapArea_->getContentSize(), engine::ScrollDirection::horizontal);
    mapArea_->addChild(view_);
    if (Ref<Node> map = loadResource("ccbfiles/obj_unionwar_map.ccbi")) {
        // The field fills the view's height on every screen; it scrolls across only.
        const Size size = map->getContentSize();
        // A map 2000 wide and 500 high in a view 750 high gets a scale of 1.5 and fills 3000 by
        // 750. A height of zero keeps the scale at 1, which avoids a division by zero.
        const float scale = size.height > 0 ? view_->getContentSize().height / size.height : 1;
        map->setScale(scale);
        view_->getContainer()->setContentSize({size.width * scale, size.height * scale});
        view_->getContainer()->addChild(map);
    }
    // The middle line, where the two fronts meet, in the middle of the view.
    const float across = view_->getContainer()->getContentSize().width - view_->getContentSize().width;
    // Content 3000 wide in a view 1000 wide leaves 2000 to scroll; the offset of -1000 hides the
    // same width on the left as on the right.
    view_->setOffset(view_->clampOffset({-across / 2, 0}));
    // Figures and names are set up only here. A later redraw refreshes the figures already made
    // and adds none.
    for (const bool isOur : {true, false}) {
        const Zan_FightUnionData* side = sideOf(isOur);
        auto& places = isOur ? ownPlaces_ : enemyPlaces_;
        if (!side) continue;
        // Fighters past the last place get no figure.
        for (size_t i = 0; i < side->fighters.size() && i < placesPerSide; ++i) {
            // Clears what the layout put in the place. A place without a fighter is not reached
            // and keeps it.
            places[i]->removeAllChildren();
            auto figure = make<Zan_NodeUnionFightUnite>(isOur, side->fighters[i].roleId);
            const bool back = static_cast<int>(i) >= frontRow;
            // Own figures stand at 1.0 in front and 0.8 behind, enemy ones at 0.6 and 0.4.
            // Counting from zero, i = 9 is the last of the front and i = 10 the first of the back.
            figure->setIconScale(isOur ? (back ? 0.8f : 1.0f) : (back ? 0.4f : 0.6f));
            addCentered(*places[i], figure);
            figures_[isOur ? 0 : 1].push_back(figure);
        }
        const ServerEntry* server =
            Zan_ServerList::getInstance()->getServerListByID(static_cast<int>(side->serverId));
        // Without a server entry the side's union name stays unset too, not just its server name.
        if (!server) continue;
        (isOur ? unionName1_ : unionName2_)->setText(side->name);
        (isOur ? serverName1_ : serverName2_)
            ->setText(format(getText("20000207"), side->serverId, server->name));
    }
    listen(&Zan_LayerUnionWarMain::onRecords);
    listen(&Zan_LayerUnionWarMain::onHistory);
    // The push only asks for a redraw; the figures and the star totals are then read from the
    // war's data, not from the message.
    onArrival({FamilyfightUpdateStarInfo::id}, [this] { dirty(); });
    timers().every("time", 1, [this] { tickTime(); });
    tickTime();
}

void Zan_LayerUnionWarMain::bind(LayoutBinder& layout) {
    layout.member("m_pUnionName1", unionName1_);
    layout.member("m_pUnionName2", unionName2_);
    layout.member("m_pServerName1", serverName1_);
    layout.member("m_pServerName2", serverName2_);
    layout.member("m_nTimeCount", timeCount_);
    layout.member("m_pNode", mapArea_);
    layout.members("m_pOurScore{}", ourScore_, 0);
    layout.members("m_pEnScore{}", enemyScore_, 0);
    layout.members("m_pSelf{}", ownPlaces_, 0);
    layout.members("m_pOther{}", enemyPlaces_, 0);
    // The map's own battle button does nothing, as an attack starts from a fighter's record.
    layout.button("onBattleClick", [] {});
    layout.button("onCloseClick", &Zan_LayerUnionWarMain::onCloseClick);
    layout.button("onReportClick", [] {
        Zan_Message::showWait();
        war().cs_family_get_fight_record_list();
    });
    layout.button("onDetailClick",
                  [this] { pushLayer(make<Vey_LayerFunctionRule>(warFunction), Push::onTop); });
}

// Place counts from zero over the figures made, not over all places: with 12 figures on a side, 11
// is the last and 12 gives null.
Zan_NodeUnionFightUnite* Zan_LayerUnionWarMain::getFigure(bool isOur, int place) const {
    const auto& figures = figures_[isOur ? 0 : 1];
    return place >= 0 && place < std::ssize(figures) ? figures[static_cast<size_t>(place)].get() : nullptr;
}

// A fighter's record lies over the map and goes with it; a look left standing would lock the figures of the
// next war.
void Zan_LayerUnionWarMain::close() {
    // The ancestor is looked up before the pop, while this window still hangs in the tree.
    if (auto* command = findAncestor<Zan_LayerUnionCommand>()) command->showCommand();
    // A tick after this point could find the time run out again and send a second request for the
    // war's state.
    timers().cancel("time");
    war().clearNowCheckFighter();
    popLayer(Reset::yes);
}

void Zan_LayerUnionWarMain::onResetWnd() {
    // The same limit as in tickTime, so whichever comes first closes the map. With battleTime at
    // 1000 the map still stands at 999 and closes at 1000.
    if (serverTime() >= war().getInfo().calendar.battleTime) {
        // The battle is over: the result phase follows.
        close();
        Zan_Message::showWait();
        return war().cs_family_fight_info();
    }
    for (const auto& side : figures_) {
        for (const auto& figure : side) figure->dirty();
    }
    showStars();
}

void Zan_LayerUnionWarMain::showStars() {
    const Zan_FightUnionData* own = war().getUinionLeft();
    const Zan_FightUnionData* enemy = war().getUinionRight();
    // A side that is missing shows zero stars.
    showStarDigits(ourScore_, own ? own->star : 0);
    showStarDigits(enemyScore_, enemy ? enemy->star : 0);
}

void Zan_LayerUnionWarMain::tickTime() {
    // Taken in signed 64 bits, so that a moment past the end gives a negative number; an unsigned
    // difference would wrap round to a huge time left.
    const int64_t left = int64_t{war().getInfo().calendar.battleTime} - serverTime();
    if (left < 1) {
        // As a redraw after the battle does: the war's state leads on through its outcome to the result,
        // which the sides alone would show as a draw.
        close();
        Zan_Message::showWait();
        return war().cs_family_fight_info();
    }
    timeCount_->setText(Zan_UnionWarDataManager::countdownText(war().getInfo().calendar.battleTime));
}

void Zan_LayerUnionWarMain::onRecords(const FamilyGetFightRecordListReply& reply) {
    Zan_Message::removeALLMessage();
    // A refusal shows its message and redraws the map; no report opens.
    if (!reply.succeeded()) {
        showUnionRefusal(20000199, reply.result);
        return dirty();
    }
    pushLayer(make<Zan_LayerUnionWarReport>(reply.value), Push::inPlace);
}

void Zan_LayerUnionWarMain::onHistory(const FamilyfightGetFighterHistoryReply& reply) {
    // The wait message goes first, so that it does not stay up when the reply is dropped below.
    Zan_Message::removeALLMessage();
    if (!war().getNowCheckFighter()) return;
    pushLayer(make<Zan_LayerUnionFightDetail>(reply.value, war().getCheckName()), Push::onTop);
}

// A fighter's record

Zan_LayerUnionFightDetail::Zan_LayerUnionFightDetail(std::vector<Zan_UnionFighteRecord> records,
                                                     std::string title)
    : records_(std::move(records)), title_(std::move(title)) {
    loadLayout("ccbfiles/gui_unionwar_roleinformation.ccbi");
    roleName_->setText(title_);
    // Id and side are copied out of the mark, so the record keeps its subject after the mark is
    // cleared. With nobody marked the id stays 0 and no figure is added.
    if (const Zan_UnionFighter* fighter = war().getNowCheckFighter()) {
        roleID_ = fighter->roleId;
        isOur_ = war().getCheckIsOur();
        auto figure = make<Zan_NodeUnionFightUnite>(isOur_, roleID_);
        figure->hideInfo();
        addCentered(*figureHolder_, figure);
    }
    listen(&Zan_LayerUnionFightDetail::onAttacked);
    listen(&Zan_LayerUnionFightDetail::onStars);
    // The list is built here and after each push that adds a record, not in onResetWnd, so an
    // ordinary redraw leaves it alone.
    showRecords();
}

void Zan_LayerUnionFightDetail::bind(LayoutBinder& layout) {
    layout.member("m_pNode", attackButton_);
    layout.member("m_pRoleName", roleName_);
    layout.member("m_pScroller", scroller_);
    layout.members("m_pFight{}", fights_, 0);
    // The numbered m_pScore names are the stars, while the bare m_pScore is the label with the
    // fighter's star count.
    layout.members("m_pScore{}", stars_, 0);
    layout.member("m_pScore", score_);
    layout.member("m_pNodeSprite", figureHolder_);
    layout.member("m_pEmptyHint", emptyHint_);
    layout.button("onCloseClick", [this] {
        popLayer(Reset::yes);
        war().clearNowCheckFighter();
    });
    layout.button("onBattleClick", &Zan_LayerUnionFightDetail::onBattleClick);
}

void Zan_LayerUnionFightDetail::showRecords() {
    // A fighter who has not fought yet has a record that says so, not a blank box.
    emptyHint_->setVisible(records_.empty());
    list_.show(scroller_, records_, [](const Zan_UnionFighteRecord& record) -> Ref<Node> {
        auto line = make<Zan_NodeUnionFightDetailUnite>();
        line->setData(record);
        return line;
    });
}

void Zan_LayerUnionFightDetail::onResetWnd() {
    // Each redraw lifts the attack lock, so the dirty() after a successful attack or a matching
    // star push opens the button again.
    locked_.end();
    const Zan_UnionFighter* self = war().getIFighter();
    // Only an enemy can be attacked, and only by a player who is himself among the fighters and
    // has attacks left.
    attackButton_->setVisible(!isOur_ && self && self->attackTimes > 0);
    const Zan_UnionFighter* fighter = war().findFighter(roleID_, isOur_);
    if (!fighter) return;
    showFirst(fights_, fighter->attackTimes);
    showFirst(stars_, fighter->defineTimes);
    score_->setText(shown::count(fighter->roleStar));
    // The holder is empty when no fighter was marked at construction, hence the check.
    if (auto* figure = figureHolder_->getChildByTag<Zan_NodeUnionFightUnite>(Node::noTag)) figure->dirty();
}

void Zan_LayerUnionFightDetail::onBattleClick() {
    const Zan_UnionFighter* fighter = war().findFighter(roleID_, isOur_);
    if (!fighter) return;
    // At a defineTimes of 0 the attack goes out only after the player confirms it; above 0 it goes
    // out at once.
    if (fighter->defineTimes == 0) {
        return Zan_Message::showConfirm({.title = " ",
                                         .text = getText("20000209"),
                                         .ok = getText("10000014"),
                                         .cancel = getText("10000003"),
                                         .onOk = guarded(this, [this] { attack(); })});
    }
    if (locked_) return;
    attack();
}

void Zan_LayerUnionFightDetail::attack() {
    const Zan_FightUnionData* enemy = war().getUinionRight();
    // Checked before the lock is set, so that a missing enemy side does not leave the button
    // locked with no request under way.
    if (!enemy) return;
    locked_.await(Zan_Message::usualWaitSeconds);
    war().cs_family_fight_attack(enemy->serverId, enemy->familyId, roleID_);
}

void Zan_LayerUnionFightDetail::onAttacked(const FamilyFightAttackResult& reply) {
    Zan_Message::removeALLMessage();
    // A refused attack costs nothing here: the own count is lowered only after this line.
    if (!reply.succeeded()) return showUnionRefusal(20000175, reply.result);
    // Comes before dirty(), because onResetWnd reads the own count to decide whether the attack
    // button stays. After the last attack it goes.
    war().spendOwnAttack();
    // The reply is const, so the fight is copied once and the copy is then moved into the battle's
    // setup.
    sc_fight fight = reply.value.fight;
    // The names go in with the attacked fighter first and the player second.
    startBattle(FightKind::unionWar,
                {.fight = std::move(fight),
                 .names = BattleSetup::Names{title_, Zan_RoleData::getInstance()->getName()},
                 .replayID = reply.value.replayID,
                 .table = reply.value.table,
                 .replayType = ReplayType::unionWar,
                 .slideIn = true});
    dirty();
}

void Zan_LayerUnionFightDetail::onStars(const FamilyfightUpdateStarInfo& push) {
    // This record follows one defender, so a push about a fight against somebody else is passed
    // over.
    if (push.defenderID != roleID_) return;
    // Added before showRecords(), which rebuilds the list and takes the empty hint away once there
    // is a first record.
    records_.push_back(push.record);
    showRecords();
    dirty();
}
