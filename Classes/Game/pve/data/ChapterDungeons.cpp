/*
 * Builds the list of one chapter's dungeons and lays the player's records over it, then books
 * fights, sweeps and resets both in that list and in the records behind it. A fight goes through
 * recordFight, which changes the battle info first, lets advancePast move the progress after a
 * win, and refreshes the list entries last, because updateDungeonData reads what the earlier steps
 * have written. The progress names the furthest dungeon that may be entered, so passing the
 * chapter's last one leaves it one id beyond the list.
 */
#include "Game/pve/data/ChapterDungeons.h"

#include "Game/pve/data/Vey_AbsolvedConfigure.h"

namespace {

template <class Count>
void spend(Count& left, int used) {
    // Stops at 0 so that no count goes below it: 1 left and 3 used gives 0, not -2.
    left = static_cast<Count>(std::max(0, left - used));
}

}  // namespace

ChapterDungeons::ChapterDungeons(Vey_ChapterInterface& chapter)
    : chapter_(&chapter),
      dungeons_(readChapterDungeonsByName(static_cast<uint16_t>(chapter.getChapterId()))),
      finished_(chapter.complated()) {
    for (Zan_DungeonData& dungeon : dungeons_) updateDungeonData(dungeon);
    // The last chapter of a mode never leads the progress to another, so its progress past its last dungeon
    // is what says that it was finished before; else each replay would announce it again.
    const Vey_ChapterProgress* progress = chapter.getChapterProgress();
    if (progress && !dungeons_.empty() && dungeons_.back().id < progress->dungeonId) finished_ = true;
}

const Zan_DungeonData* ChapterDungeons::queryDungeonDataById(int id) const {
    return findBy(dungeons_, &Zan_DungeonData::id, id);
}

Zan_DungeonData* ChapterDungeons::find(int id) {
    return findBy(dungeons_, &Zan_DungeonData::id, id);
}

Vey_DungeonInfo* ChapterDungeons::getDungeonInfoById(uint16_t id) const {
    Vey_BattleInfo* info = chapter_->getBattleInfo();
    return info ? info->queryDungeonInfoByDungeonId(id) : nullptr;
}

void ChapterDungeons::updateDungeonData(Zan_DungeonData& dungeon) const {
    const Vey_DungeonInfo* record = getDungeonInfoById(dungeon.id);
    dungeon.bestScore = record ? record->bestScore : uint8_t{0};
    dungeon.leftTime = static_cast<int16_t>(record ? record->restTimes : dungeon.maxTimes);
    const Vey_ChapterProgress* progress = chapter_->getChapterProgress();
    // With the progress at dungeon 105, 104 and 105 can be touched and 106 cannot. Without any
    // progress the whole chapter stays closed.
    dungeon.isCanTouch = progress && progress->dungeonId >= dungeon.id;
}

ChapterDungeons::Win ChapterDungeons::recordFight(uint16_t id, uint8_t stars, bool won) {
    Zan_DungeonData* dungeon = find(id);
    Vey_BattleInfo* info = chapter_->getBattleInfo();
    if (!dungeon || !info) return {};

    Vey_DungeonInfo* record = getDungeonInfoById(id);
    // Both flags must be taken before the booking: the next line adds the missing record, and
    // updateDungeonData overwrites the old best score.
    Win win{.isFirst = !record, .opensPath = dungeon->bestScore == 0};
    if (!record) record = &info->dungeonInfoList.emplace_back(Vey_DungeonInfo{id, dungeon->maxTimes});
    spend(record->restTimes, 1);
    record->bestScore = std::max(record->bestScore, stars);
    if (won) win.cleared = advancePast(id);
    updateDungeonData(*dungeon);
    // The win may have moved the progress onto the next id, so its entry is refreshed too. The
    // chapter's last dungeon has no such entry.
    if (Zan_DungeonData* next = find(id + 1)) updateDungeonData(*next);
    return win;
}

ChapterDungeons::Cleared ChapterDungeons::advancePast(uint16_t id) {
    Vey_ChapterProgress* progress = chapter_->getChapterProgress();
    if (!progress) return Cleared::no;
    // A replay leaves the progress alone: at 105, a win in 103 changes nothing and a win in 105
    // moves it to 106.
    if (id >= progress->dungeonId) progress->dungeonId = static_cast<uint16_t>(id + 1);
    // The list is not empty here, since recordFight has found the dungeon in it. Once finished_ is
    // set, later wins report no clearing.
    if (finished_ || dungeons_.back().id >= progress->dungeonId) return Cleared::no;

    finished_ = true;
    const int next = progress->chapterId + 1;
    if (!Vey_AbsolvedConfigure::getInstance()->chapterExist(chapter_->getType(), next))
        return Cleared::lastChapter;
    // Only the chapter id is moved; dungeonId already lies past this chapter's last dungeon.
    progress->chapterId = static_cast<uint16_t>(next);
    return Cleared::chapter;
}

void ChapterDungeons::recordSweeps(uint16_t id, int count) {
    // The entry and the record are lowered separately, so a dungeon without a record still shows
    // fewer tries.
    if (Zan_DungeonData* dungeon = find(id)) spend(dungeon->leftTime, count);
    if (Vey_DungeonInfo* record = getDungeonInfoById(id)) spend(record->restTimes, count);
}

void ChapterDungeons::recordReset(uint16_t id, uint16_t tries) {
    // The tries replace what was left; they are not added to it.
    if (Zan_DungeonData* dungeon = find(id)) dungeon->leftTime = static_cast<int16_t>(tries);
    if (Vey_DungeonInfo* record = getDungeonInfoById(id)) {
        spend(record->resetTimes, 1);
        record->restTimes = tries;
    }
}
