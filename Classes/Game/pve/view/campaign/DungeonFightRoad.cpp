// The dungeon map's road of a fight: the story before it, the challenge, and all that follows a win.
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pve/data/CampaignRules.h"
#include "Game/pve/data/Vey_AbsolvedConfigure.h"
#include "Game/pve/data/Vey_AbsolvedInterface.h"
#include "Game/pve/view/campaign/Vey_LayerDungeonUnit.h"
#include "Game/pve/view/campaign/Vey_LayerStoryPlayer.h"
#include "Game/ui/data/Zan_TutorialManager.h"
#include "Game/ui/goMessageShow.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/MessageBoxes.h"
#include "Game/ui/view/Vey_GlobelModalDlgMsgQueue.h"
#include "engine/platform/Settings.h"

namespace {

const Zan_RoleData& role() {
    return *Zan_RoleData::getInstance();
}

Zan_TutorialManager& guide() {
    return *Zan_TutorialManager::getInstance();
}

}  // namespace

// The dungeon is stored in selected_ first, because takeSnapshot and requestBattle both read it
// from there. An unknown id starts nothing.
void Vey_LayerDungeonUnit::onBattleClicked(uint16_t dungeonId) {
    const Zan_DungeonData* dungeon = queryDungeonDataById(dungeonId);
    if (!dungeon) return;
    selected_ = dungeonId;
    takeSnapshot();
    // A map window built later reads this level and compares it with the role's, so a level gained
    // in between still brings its tips.
    engine::settings().setInt(preLevelKey, role().getLevel());
    // Without energy the story is skipped and the challenge goes out directly, even for a dungeon
    // with no stars yet.
    const bool isFirstFight = dungeon->bestScore == 0 && role().getEnergy() != 0;
    // A story that plays calls requestBattle at its end. If none plays the request is sent here,
    // so one click sends it once.
    if (!isFirstFight || !playPlot(dungeonId, PlotCondition::beforeFirstFight)) requestBattle();
}

// Keeps the figures from before the fight for the reply to be measured against. They go in by
// position, so their order has to match the fields of the snapshot. knownLevel_ is set along with
// them, which makes checkLevelUp count from this moment.
void Vey_LayerDungeonUnit::takeSnapshot() {
    const Zan_DungeonData* dungeon = queryDungeonDataById(selected_);
    if (!dungeon) return;
    knownLevel_ = role().getLevel();
    snapshot_ = {role().getLevel(),          static_cast<int64_t>(role().getEXP()),
                 dungeon->bossPosition,      role().getEnergy(),
                 role().getDiscoveryTimes(), dungeon->bestScore,
                 dungeon->dungeonLevel};
}

Ref<Vey_LayerStoryPlayer> Vey_LayerDungeonUnit::tryCreateStoryPlayer(int dungeonId, int condition) {
    const Vey_SynopsisItem* story =
        Vey_SynopsisConfig::getInstance()->querySynopsisItem(dungeonId, condition);
    if (!story) return nullptr;
    return make<Vey_LayerStoryPlayer>(story->plots);
}

// Returns true only if the story was put on the scene; on false nothing has changed and the caller
// must go on itself.
bool Vey_LayerDungeonUnit::playPlot(int dungeonId, int condition) {
    const Ref<Vey_LayerStoryPlayer> player = tryCreateStoryPlayer(dungeonId, condition);
    Scene* scene = engine::runningScene();
    if (!player || !scene) return false;
    // The player hangs on the scene and not on this window, so its call at the end is guarded in
    // case the window has gone.
    player->setTarget(guarded(this, &Vey_LayerDungeonUnit::requestBattle));
    scene->addChild(player, ZOrder::message);
    guide().setPopUpOpen(dungeonMapPopUps, true);
    return true;
}

// Reached directly or from the end of a story. The wait box is taken down by sc_battle_fail or
// sc_battle_challenge, whichever comes.
void Vey_LayerDungeonUnit::requestBattle() {
    constexpr float waitSeconds = 20;
    Zan_Message::showWait(waitSeconds);
    Vey_AbsolvedInterface::cs_battle_challenge(static_cast<uint8_t>(chapter_->getType()), selected_);
    // From here on the pause holds the guide back, and not the story, which a lost fight would never end.
    guide().setPopUpOpen(dungeonMapPopUps, false);
    // A failure or a reply without a reward lifts this pause. After a win it still holds, until
    // for instance onNextClick lifts it.
    guide().setIsPause(true);
}

void Vey_LayerDungeonUnit::sc_battle_fail(const BattleFail& reply) {
    Zan_Message::removeALLMessage();
    guide().setIsPause(false);
    // Failures that a reset cannot cure end as a plain message. For the others the confirm box
    // leads to goRestDungeon, which resets the dungeon in selected_.
    if (!reply.offersReset()) return Zan_Message::showMessage(reply.text());
    if (!dungeons_.getDungeonInfoById(selected_)) return;
    Zan_Message::showConfirm({.title = getText("20000376"),
                              .text = reply.text(),
                              .ok = getText("10000014"),
                              .cancel = getText("10000099"),
                              .onOk = guarded(this, &Vey_LayerDungeonUnit::goRestDungeon)});
}

void Vey_LayerDungeonUnit::sc_battle_challenge(const BattleChallengeReply& reply) {
    Zan_Message::removeALLMessage();
    const Vey_ChapterPage* page = chapter_->getChapterPage();
    if (page) page->loadResource2SpriteCache();
    // No reward means that there is no fight to follow up, so the guide goes on. Zero stars is a
    // lost fight: nothing is recorded or queued.
    const std::optional<p_reward> reward = snapshot_.sc_battle_challenge(reply, page ? page->battleBg : "");
    if (!reward) return guide().setIsPause(false);
    if (reward->stars == 0) return;

    const ChapterDungeons::Win win =
        dungeons_.recordFight(selected_, reward->stars, reward->levelBefore >= 0);
    // Joined with the old value, so that a second win before the next redraw cannot cancel a path
    // still waiting to be revealed.
    revealsPath_ = revealsPath_ || win.opensPath;
    // Must come before takeSnapshot, which sets knownLevel_ to the present level. After a rise
    // from 7 to 8, checkLevelUp would otherwise compare 8 with 8 and queue no tips.
    queueDialogs(win);
    // The result window may ask for the same fight again.
    takeSnapshot();
    goMessageShow();
    dirty();
}

// The order of adding matters: the story, then the box for a cleared chapter or mode, then the
// level tips. Nothing is shown from here; the caller starts the queue with goMessageShow.
void Vey_LayerDungeonUnit::queueDialogs(const ChapterDungeons::Win& win) {
    Vey_GlobelModalDlgMsgQueue* queue = Vey_GlobelModalDlgMsgQueue::getInstance();
    if (win.isFirst) {
        // Older messages go first, before the story is added, or it would be wiped with them.
        queue->clearMsg();
        if (const auto story = tryCreateStoryPlayer(selected_, PlotCondition::afterFirstWin)) {
            // The end of the story calls for the next message, so that the dialogs queued behind
            // it get their turn.
            story->setTarget(goMessageShow);
            queue->addMsgWnd(story);
        }
    }
    if (win.cleared != ChapterDungeons::Cleared::no) queue->addMsgWnd(createClearedBox(win.cleared));
    checkLevelUp();
}

Ref<Zan_LayerWindow> Vey_LayerDungeonUnit::createClearedBox(ChapterDungeons::Cleared cleared) {
    // At this level the guide goes on in the next chapter.
    constexpr int guidedLevel = 5;
    // These values serve a cleared mode and are partly overwritten for a cleared chapter. The
    // caller has already ruled out Cleared::no.
    Confirm box{.title = "消息", .text = "已通关当前模式的所有章节", .onOk = goMessageShow};
    if (cleared == ChapterDungeons::Cleared::chapter) {
        const Vey_ChapterData* data = chapter_->getChapterData();
        box.text = format("训练师你已经成功通关了\"%s\".\n可以开始下一章节", data ? data->name : "");
        box.ok = "下一章节";
        box.onOk = guarded(this, &Vey_LayerDungeonUnit::onNextClick);
        // At the guided level the box gets no cancel text, which leaves the next chapter as the
        // labelled choice.
        if (role().getLevel() != guidedLevel) box.cancel = "继续本章";
        box.onCancel = goMessageShow;
    }
    return Zan_Message::createMessageBox(std::move(box));
}

void Vey_LayerDungeonUnit::onNextClick() {
    guide().setIsPause(false);
    Vey_AbsolvedConfigure* tables = Vey_AbsolvedConfigure::getInstance();
    // Chapters of one type are numbered in sequence: after chapter 3 comes 4 of the same type. If
    // the tables have no such chapter, the player stays here with a message.
    const int next = chapter_->getChapterId() + 1;
    if (!tables->chapterExist(chapter_->getType(), next))
        return Zan_Message::showMessage("当前模式已完全通关，更多关卡将在后续陆续更新");
    tables->getChapterInterface(next, chapter_->getType())->onEntryClicked(this);
}
