/*
 * Finds a chapter's table rows and campaign progress, and turns a click on its entrance into the
 * dungeon map. A click is first checked against the progress. It then goes straight to the map if
 * battle info of the current day is stored; otherwise it starts a wait, listens for the reply and
 * asks the server. The reply handler stores the info for later clicks and opens the map if the
 * wait is still on.
 */
#include "Game/pve/data/Vey_ChapterInterface.h"

#include "Game/player/Vey_FunctionManager.h"
#include "Game/pve/data/Vey_AbsolvedConfigure.h"
#include "Game/pve/data/Vey_AbsolvedInterface.h"
#include "Game/ui/Zan_Message.h"
#include "engine/core/Clock.h"

const Vey_ChapterData* Vey_ChapterInterface::getChapterData() const {
    return Vey_AbsolvedConfigure::getInstance()->getChapterData(chapterId_, type_);
}

const Vey_ChapterPage* Vey_ChapterInterface::getChapterPage() const {
    return Vey_AbsolvedConfigure::getInstance()->queryChapterPage(type_, pageId_);
}

Vey_ChapterProgress* Vey_ChapterInterface::getChapterProgress() const {
    auto* campaign = findEntrance<Vey_AbsolvedInterface>();
    return campaign ? campaign->getChapterProgressByType(type_) : nullptr;
}

// With the progress at chapter 5, chapters 1 to 4 are complete and 5 is not. Without any progress
// the answer is no.
bool Vey_ChapterInterface::complated() const {
    const Vey_ChapterProgress* progress = getChapterProgress();
    return progress && progress->chapterId > chapterId_;
}

// Calendar days are compared, not elapsed hours: info stored at 23:59 is out of date at 00:01. The
// year is needed because the day of the year repeats.
bool Vey_ChapterInterface::hasRequestedData() const {
    if (!battleInfo_) return false;
    const std::tm asked = engine::localTime(battleInfo_->lastRequestTime);
    const std::tm today = engine::localTime(serverTime());
    return asked.tm_year == today.tm_year && asked.tm_yday == today.tm_yday;
}

void Vey_ChapterInterface::onEntryClicked(Node*) {
    const Vey_ChapterProgress* progress = getChapterProgress();
    // The current chapter may be entered too: progress 5 lets 5 through and stops 6.
    if (!progress || progress->chapterId < chapterId_) return;
    Vey_AbsolvedConfigure::getInstance()->setLastLookChapter(chapterId_, type_);
    if (hasRequestedData()) {
        enterChapter();
        return;
    }
    entering_.await(Zan_Message::usualWaitSeconds);
    listen(&Vey_ChapterInterface::sc_battle_info);
    Vey_AbsolvedInterface::cs_battle_info(static_cast<uint8_t>(type_), static_cast<uint16_t>(chapterId_));
}

void Vey_ChapterInterface::sc_battle_info(const BattleInfoReply& reply) {
    // After a lost reply, this chapter still listens when another one asks.
    if (reply.type != type_ || reply.chapterId != chapterId_) return;
    stopListening(BattleInfoReply::id);
    // Stored before the wait is checked, so a reply that comes too late to open the map still
    // spares the next click a request.
    battleInfo_ = reply;
    // Must follow the copy, which would overwrite it. hasRequestedData() compares this time with
    // the same server clock.
    battleInfo_->lastRequestTime = serverTime();
    if (!entering_.end()) return;
    Zan_Message::removeALLMessage();
    enterChapter();
}

void Vey_ChapterInterface::cs_battle_star_reward(uint16_t chapterId, uint16_t boxBit) {
    Zan_Message::showWait();
    send(BattleStarReward{chapterId, boxBit});
}
