/*
 * Lays a chapter's dungeons out as stops and turns battle replies into changes of dungeons_, the
 * record that the stops and the detail pop-up read. Fights, sweeps and resets put their dungeon
 * into selected_ or reuse it, and their replies are booked on it, so it must not change while a
 * request is out. A reply changes the record first and then calls for a redraw. Two fields carry
 * news across steps: revealsPath_ from a win to the next onResetWnd, knownLevel_ from one level
 * check to the next.
 */
#include "Game/pve/view/campaign/Vey_LayerDungeonUnit.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pve/view/campaign/Vey_NodeAbsolveDoungen.h"
#include "Game/pve/view/campaign/Vey_NodeChapterReward.h"
#include "Game/pve/view/campaign/Zan_LayerSweep.h"
#include "Game/rewards/data/gainsList.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/goMessageShow.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/Vey_GlobelModalDlgMsgQueue.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"
#include "engine/platform/Settings.h"

Vey_LayerDungeonUnit::Vey_LayerDungeonUnit(Vey_ChapterInterface& chapter)
    : chapter_(&chapter), dungeons_(chapter) {
    setCommandBarVisible(false);
    loadLayout("ccbfiles/gui_chapter_dungeon.ccbi");
    buildMap();
    const auto boxes = make<Vey_NodeChapterReward>(chapter);
    addCentered(*boxHolder_, boxes);
    boxes_ = boxes;
    exp_.show();
    redrawIfDirty();

    // Starts from the level saved earlier, so a rise that happened away from this window is
    // noticed: saved 7 and now 9 queues the tips for 9. checkLevelUp moves knownLevel_ on, and
    // saving it again keeps the same tips from coming back at the next opening.
    knownLevel_ = engine::settings().getInt(preLevelKey);
    checkLevelUp();
    engine::settings().setInt(preLevelKey, knownLevel_);

    listen(&Vey_LayerDungeonUnit::sc_battle_challenge);
    listen(&Vey_LayerDungeonUnit::sc_battle_dungeon_raids);
    listen(&Vey_LayerDungeonUnit::sc_battle_fail);
    listen(&Vey_LayerDungeonUnit::sc_battle_reset_dungeon);
    listen(&Vey_LayerDungeonUnit::sc_battle_star_reward);
    onArrival({RoleBuyEnergyResult::id, RoleUpdateEnergy::id, RoleUpdateGold::id, RoleUpdateGoldBonus::id},
              [this] { held_.run([this] { showHeader(); }); });
    onArrival({RoleUpdateLevel::id, RoleUpdateExp::id}, [this] {
        held_.run([this] {
            showHeader();
            exp_.animateExpBar();
        });
    });
}

void Vey_LayerDungeonUnit::bind(LayoutBinder& layout) {
    map_.bind(layout);
    exp_.bind(layout);
    layout.member("m_pNodeContent", mapArea_);
    layout.member("m_pNodeReWard", boxHolder_);
    layout.member("m_pRoleName", roleName_);
    layout.member("m_pLevel", level_);
    layout.member("m_pGold", gold_);
    layout.member("m_pEnergy", energy_);
    layout.button("onCloseClick", &Vey_LayerDungeonUnit::onCloseClick);
    layout.button("onBuyEnergeClick", [] { Zan_RoleData::getInstance()->buyEenergy(); });
    layout.button("onChargeClick", &Zan_RoleData::goCharge);
}

void Vey_LayerDungeonUnit::buildMap() {
    map_.show(*mapArea_, [this] {
        const Vey_ChapterData* data = chapter_->getChapterData();
        const Ref<Node> own = data ? loadResource("ccbfiles/" + data->actovateIcon) : nullptr;
        // Stands in both when the chapter has no data and when its own map cannot be loaded, so
        // the stops still get a map.
        return own ? own : loadResource("ccbfiles/obj_chapter_dungeon_map1.ccbi");
    });
    for (int stop = 0; stop < StopMap::stopCount; ++stop) {
        const auto node = make<Vey_NodeAbsolveDoungen>();
        map_.place(stop, node);
        nodes_[stop] = node;
        // Stop 0 asks for element -1 and gets nothing, so no path leads to it. Elsewhere a path
        // needs a won dungeon before it and a dungeon at its end: with three dungeons and the
        // first two won, stops 1 and 2 get one.
        const Zan_DungeonData* before = elementAt(dungeons_.all(), stop - 1);
        if (before && before->bestScore != 0 && elementAt(dungeons_.all(), stop)) map_.showPathTo(stop);
    }
}

void Vey_LayerDungeonUnit::onResetWnd() {
    held_.run([this] { showHeader(); });
    boxes_->onResetWnd();
    std::optional<int> next;
    for (int stop = 0; stop < StopMap::stopCount; ++stop) {
        const Zan_DungeonData* dungeon = elementAt(dungeons_.all(), stop);
        // Stops beyond the chapter's dungeons are given null, so that they too are brought up to
        // date.
        nodes_[stop]->setObject(dungeon);
        // The first dungeon without stars is the next to fight; later ones do not replace it.
        if (!next && dungeon && dungeon->bestScore == 0) next = stop;
    }
    // The order counts: in a passed chapter the flag is left unread, otherwise it is spent here,
    // so one win moves the map once.
    if (dungeons_.hasPassed() || !std::exchange(revealsPath_, false) || !next) return;
    map_.advanceTo(*next, {{nodes_[*next], nodes_[*next]->getShowSprite()}});
}

void Vey_LayerDungeonUnit::showHeader() {
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    roleName_->setText(role.getName());
    level_->setText(shown::level(role.getLevel()));
    energy_->setText(shown::countOf(role.getEnergy(), role.getEnergyMax()));
    gold_->setText(shown::count(role.getDiamonds()));
}

void Vey_LayerDungeonUnit::checkLevelUp() {
    const int level = Zan_RoleData::getInstance()->getLevel();
    // The new level is stored and the old one compared in one step. A jump from 4 to 6 queues the
    // tips for 6 alone, and a second call queues nothing.
    if (std::exchange(knownLevel_, level) == level) return;
    Vey_GlobelModalDlgMsgQueue::getInstance()->addMsgWndQueue(
        Vey_FunctionManager::getInstance()->getFunctionLevelUpTips(level));
}

void Vey_LayerDungeonUnit::onCloseClick() {
    if (auto* campaign = Vey_FunctionManager::getInstance()->queryFunctionByType(FunctionType::campaign))
        campaign->onEntryClicked(this);
    // The constructor hid the bar, so it is brought back on leaving, even if no campaign entry was
    // found.
    setCommandBarVisible(true);
}

void Vey_LayerDungeonUnit::onSweepClicked(uint16_t dungeonId) {
    // Checked before the wait box appears: with no request sent, no reply would come to take the
    // box down.
    if (!queryDungeonDataById(dungeonId)) return logInfo("无法进行扫荡，数据有误");
    selected_ = dungeonId;
    Zan_Message::showWait();
    send(BattleDungeonRaids{dungeonId});
}

void Vey_LayerDungeonUnit::sc_battle_dungeon_raids(const BattleDungeonRaidsResult& reply) {
    constexpr int sweepZOrder = 5;
    Zan_Message::removeALLMessage();
    if (reply.result != 1) return Zan_Message::showResult(battleDungeonRaidsFailures, reply.result);
    // Booked at once, though the map is redrawn only when the sweep window calls back.
    dungeons_.recordSweeps(selected_, reply.sweeps);
    const auto window = make<Zan_LayerSweep>(reply.rewards);
    // The sweep window hangs on the scene and may outlast this one, hence the guard.
    window->setCallBack(guarded(this, [this] { dirty(); }));
    if (Scene* scene = engine::runningScene()) scene->addChild(window, sweepZOrder);
}

void Vey_LayerDungeonUnit::goRestDungeon() {
    Zan_Message::showWait();
    // Works on the dungeon of the last fight or sweep, since the offer in sc_battle_fail passes no
    // id.
    chapter_->cs_battle_reset_dungeon(static_cast<uint8_t>(chapter_->getType()), selected_);
}

void Vey_LayerDungeonUnit::sc_battle_reset_dungeon(const BattleResetDungeonResult& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result == 1) {
        dungeons_.recordReset(selected_, reply.restTimes);
        dirty();
    } else if (const std::string text = reply.failureText(); !text.empty()) {
        Zan_Message::showMessage(text);
    }
}

void Vey_LayerDungeonUnit::sc_battle_star_reward(const BattleStarRewardResult& reply) {
    Zan_Message::removeALLMessage();
    if (reply.result == 1) {
        // Stored before boxes_ is redrawn below, because the boxes were made from this same
        // chapter.
        if (Vey_BattleInfo* info = chapter_->getBattleInfo())
            info->starRewarded = static_cast<int16_t>(reply.rewardState);
        Zan_MessageList::showMessageDetail(gainsList(getText("20000382"), starBoxGains(reply.rewards)), this);
        boxes_->onResetWnd();
    } else if (const std::string text = reply.failureText(); !text.empty()) {
        Zan_Message::showMessage(text);
    }
    // Runs after a failure as well, so messages already queued are not held up by it.
    goMessageShow();
}
