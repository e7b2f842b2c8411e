/*
 * Builds the Karos map once in its constructor, from the manager's mines and players, and then
 * keeps it current through messages and a clock that ticks each second. The manager holds the
 * records; the handlers pass its changed players and mines on to the nodes already on the map. For
 * a defender the whole field is turned round and the pieces on it are turned back. Once the war
 * has ended the handlers ignore further messages, and the report follows after a short delay.
 */
#include "Game/raids/view/karos/Vey_LayerKarosMain.h"

#include "Game/player/CCFunctionInterface.h"
#include "Game/raids/data/RaidWindows.h"
#include "Game/raids/data/Vey_KarosManager.h"
#include "Game/raids/view/chat/RaidTeamChat.h"
#include "Game/raids/view/karos/KarosScoreLines.h"
#include "Game/raids/view/karos/KarosWindows.h"
#include "Game/raids/view/karos/Vey_LayerKarosPlayerReport.h"
#include "Game/raids/view/karos/Vey_NodeResoucePoint.h"
#include "Game/raids/view/map/RaidAircrafts.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

constexpr int warLead = 1800;
constexpr int preparationTag = 10;
constexpr int reliveCraftTag = 99;
constexpr float endDelay = 2;
constexpr float turnedRound = 180;

Vey_KarosManager& karos() {
    return *Vey_KarosManager::getInstance();
}

}  // namespace

Vey_LayerKarosMain::Vey_LayerKarosMain() : RaidMapWindow(RaidKind::karos) {
    loadMap("ccbfiles/gui_main_megawar.ccbi", "ccbfiles/obj_megawar_map.ccbi");
    // The field is the node that holds the enemy's base. It must be set before the bases are
    // built, since buildBases skips them without a field.
    if (rebornEnemy_->getParent()) setField(rebornEnemy_->getParent());
    engine::loadSheet(karos().tables().mineArt.resIland);
    engine::loadSheet(karos().tables().mineArt.res);
    engine::loadSheet("pic_megawar.plist");
    buildBases();
    buildMines();
    buildAircraft();
    if (turned() && field()) {
        // The layout places the field by its bottom left; it turns about its middle.
        const Size size = field()->getContentSize();
        // For a field of 1000 by 600 at (0, 0) the middle is (500, 300). Moving the anchor there
        // without moving the position too would shift the map by half its size.
        const Point middle = field()->getPosition() + Point{size.width / 2, size.height / 2};
        field()->setAnchor({0.5f, 0.5f});
        field()->setPosition(middle);
        field()->setRotation(turnedRound);
    }
    buildRelivePanel();
    timers().every("clock", 1, [this] { tikctime(); });
    // Fills the labels at once; the timer alone would leave them as the layout has them for the
    // first second.
    tikctime();
    addPartyEntrance(*this, partyHolder_ ? partyHolder_.get() : nullptr);
    // Run as an action, so the effects are added after the constructor is done and not within it.
    runAction(engine::actions::call([this] { toShowEffect(); }));

    listen<CarlosWarUpdate>([this](const auto&) {
        if (!hasEnded()) updateAircraft(karos().warUpdatePlayers());
    });
    listen<CarlosUpdate>([this](const auto&) { onUpdate(); });
    listen<CarlosMineDetailReply>([this](const CarlosMineDetailReply& reply) {
        if (hasEnded()) return;
        Zan_Message::removeALLMessage();
        // A mine that the map does not know is read and dropped.
        if (const Vey_Carlos_Mine* mine = karos().applyMineDetail(reply)) showKarosRob(mine->targID);
    });
    listen<RaidResult>(karosRaid.move.reply, [this](const RaidResult&) {
        if (hasEnded()) return;
        Zan_Message::removeALLMessage();
        // Only marks the own aircraft, if it is on the map; the reply itself moves nothing here.
        if (RaidAircraft* mine = getCraftByID(karos().getMyPlayer().key())) mine->setWillNeedShow(true);
    });
    listen<CampRaidRoleDetailReply>(karosRaid.roleDetail.reply, [this](const CampRaidRoleDetailReply& reply) {
        if (hasEnded()) return;
        Zan_Message::removeALLMessage();
        auto report = make<Vey_LayerKarosPlayerReport>(CampRaid::karos);
        report->setGerArrayAddReport(reply.monsters, reply.fights);
        addChild(report);
    });
    listen<CarlosWarEnd>([this](const CarlosWarEnd& push) { onWarEnd(push); });
}

void Vey_LayerKarosMain::bind(LayoutBinder& layout) {
    RaidMapWindow::bind(layout);
    layout.member("m_pCout", clock_);
    layout.member("m_pRebornCount", rebornCount_);
    layout.member("m_pOurResPoint", ourMines_);
    layout.member("m_pEnResPoint", enemyMines_);
    layout.member("m_pOurResCount", ourGas_);
    layout.member("m_pEnResCount", enemyGas_);
    layout.member("m_pRebornOur", rebornOur_);
    layout.member("m_pRebornEn", rebornEnemy_);
    layout.member("m_pCraft", craftHolder_);
    layout.button("onChatClick", [] {
        auto chat = make<Vey_LayerKarosChat>(CampChatPage::chat);
        chat->setType(CampChatType::map);
        NSGameFunction::CCFunctionInterface::replaceMainSceneSubLayer(chat);
    });
    layout.button("onRebornClick", [] { karos().cs_carlos_reborn(); });
}

bool Vey_LayerKarosMain::turned() const {
    return karos().getMyPlayer().type == RaidCamp::defenders;
}

void Vey_LayerKarosMain::buildBases() {
    const KarosMineArt& art = karos().tables().mineArt;
    for (const auto& [frame, at] :
         {std::pair{art.resAttck, karos().getAPosition()}, std::pair{art.resDef, karos().getDPosition()}}) {
        Ref<Sprite> base = Sprite::create(frame);
        if (!base || !field()) continue;
        base->setPosition(at);
        // Cancels the field's turn: 180 - 180 = 0, so the picture stands upright while its place
        // is mirrored.
        if (turned()) base->setRotation(-turnedRound);
        field()->addChild(base, 0);
    }
}

void Vey_LayerKarosMain::buildMines() {
    for (const auto& [id, mine] : karos().mines()) {
        auto point = make<Vey_NodeResoucePoint>(id);
        addPoint(point, mine.pos);
        // Must come before getInPlane is asked below, which relies on the data the point has
        // taken.
        point->setData();
        if (turned()) point->setRotation(-turnedRound);
        Vey_Carlos_Mine* record = karos().getMineBy(id);
        // lastLook lets the mine's details be requested once for a stay; reopening the map does
        // not ask again while the flag is set.
        if (point->getInPlane() && record && !record->lastLook) {
            record->lastLook = true;
            runAction(engine::actions::call([this, id] { goInRes(id); }));
        }
    }
}

void Vey_LayerKarosMain::buildAircraft() {
    for (const auto& [key, player] : karos().players()) {
        RaidAircraft* aircraft = addAircraft(make<Vey_NodeKarosAirCraft>(), key);
        if (aircraft && turned()) aircraft->setRotation(-turnedRound);
    }
}

void Vey_LayerKarosMain::buildRelivePanel() {
    relive_ = loadResource("ccbfiles/gui_megawar_relive.ccbi");
    // Without the panel reliveCraft_ stays empty too, which is why tikctime tests both.
    if (!relive_) return;
    addChild(relive_);
    auto craft = make<Vey_NodeKarosAirCraft>();
    reliveCraft_ = craft;
    craftHolder_->addChild(craft, 0, reliveCraftTag);
}

void Vey_LayerKarosMain::goInRes(int8_t mineID) {
    karos().cs_carlos_mine_detail(mineID);
}

void Vey_LayerKarosMain::tikctime() {
    const int64_t now = serverTime();
    const int64_t left = karos().getEndTime() - now;
    // Once the end has passed, the clock keeps its last text instead of counting below zero.
    if (left >= 0) clock_->setText(NSGameHelper::formatTimeStringHMS_colon(left));
    const Vey_Carlos_Player& me = karos().getMyPlayer();
    const int64_t rebirth = me.rebornSec - now;
    if (relive_) relive_->setVisible(rebirth >= 1);
    // With one second left the panel still shows; at 0 it is hidden and the count is no longer
    // written.
    if (rebirth >= 1) {
        rebornCount_->setText(NSGameHelper::formatTimeStringHMS_colon(rebirth));
        if (reliveCraft_) {
            reliveCraft_->setResData(me.key(), false);
            reliveCraft_->setIsOur();
            reliveCraft_->setHalf();
        }
    }
    showKarosScore(*ourMines_, *ourGas_, *enemyMines_, *enemyGas_);
}

/// Before the war begins: the count, and the bases marked as preparing.
void Vey_LayerKarosMain::toShowEffect() {
    // With 2000 seconds left to the end the effects are shown; with 1800 or fewer nothing is
    // added.
    if (karos().getEndTime() - serverTime() <= warLead) return;
    addChild(make<Vey_LayerKarosTimeCount>());
    for (Node* base : {rebornEnemy_.get(), rebornOur_.get()}) {
        // The tag is how RemoveEffect finds the effect again, one on each base.
        if (Ref<Node> effect = loadResource("ccbfiles/efc_megawar_prepare.ccbi"))
            base->addChild(effect, 0, preparationTag);
    }
}

void Vey_LayerKarosMain::RemoveEffect() {
    rebornEnemy_->removeChildByTag(preparationTag);
    rebornOur_->removeChildByTag(preparationTag);
}

void Vey_LayerKarosMain::onUpdate() {
    if (hasEnded()) return;
    updateAircraft(karos().updatePlayers());
    for (int8_t id : karos().updateMines())
        if (auto* point = dynamic_cast<Vey_NodeResoucePoint*>(getResByID(id))) point->updateRes();
}

void Vey_LayerKarosMain::onWarEnd(const CarlosWarEnd& push) {
    // Keeps a repeated message from starting a second timer and opening the report twice.
    if (hasEnded()) return;
    endWar();
    // The ranks are copied into the timer, because the message is only borrowed and the report
    // opens two seconds later.
    timers().once("end", endDelay, [ranks = push.ranks](float) { showKarosWarReport(ranks); });
}
