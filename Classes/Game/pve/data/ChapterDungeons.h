// The dungeons of one chapter as the player stands in them. It books wins, sweeps and resets here, in the
// chapter's battle info and in the campaign's progress, since the server sends none of these again.
#pragma once

#include "Game/pve/data/Vey_ChapterInterface.h"
#include "Game/pve/data/Zan_DungeonData.h"

class ChapterDungeons {
public:
    enum class Cleared { no, chapter, lastChapter };

    /// What a win has changed.
    struct Win {
        /// The server had no record of the dungeon.
        bool isFirst = false;
        bool opensPath = false;
        Cleared cleared = Cleared::no;
    };

    explicit ChapterDungeons(Vey_ChapterInterface& chapter);

    const std::vector<Zan_DungeonData>& all() const { return dungeons_; }
    const Zan_DungeonData* queryDungeonDataById(int id) const;
    Vey_DungeonInfo* getDungeonInfoById(uint16_t id) const;
    bool hasPassed() const { return finished_; }

    /// A fight that paid stars; only a won one moves the progress on.
    Win recordFight(uint16_t id, uint8_t stars, bool won);
    void recordSweeps(uint16_t id, int count);
    void recordReset(uint16_t id, uint16_t tries);

private:
    Zan_DungeonData* find(int id);
    void updateDungeonData(Zan_DungeonData& dungeon) const;
    Cleared advancePast(uint16_t id);

    Ref<Vey_ChapterInterface> chapter_;
    std::vector<Zan_DungeonData> dungeons_;
    bool finished_;
};
