// The campaign's tables, the entrance of each chapter, and where the player last looked on the island map.
// It ends with the campaign's entrance.
#pragma once

#include "Common/Singleton.h"
#include "Game/pve/data/CampaignTables.h"

class Vey_ChapterInterface;
namespace engine {
class SpriteFrame;
}

class Vey_AbsolvedConfigure : public Singleton<Vey_AbsolvedConfigure>, public CampaignTables {
public:
    Vey_AbsolvedConfigure();
    ~Vey_AbsolvedConfigure();

    /// The picture of a star box, counted from 0; null when the table names none.
    engine::SpriteFrame* getFrameName(int box, StarBoxState state) const;

    /// Made on first use, even for a chapter that no page holds; never null.
    Vey_ChapterInterface* getChapterInterface(int chapterId, int type);

    /// -1 until a chapter of the type has been entered.
    int getLastLookChapter(int type) const;
    void setLastLookChapter(int chapterId, int type) { lastLookChapters_[type] = chapterId; }
    /// The island map's scroll offset. A window that closes after the configuration has ended may set it.
    static float getLastPos(int type);
    static void setLastPos(float offset, int type);

private:
    /// By type and chapter id.
    std::map<std::pair<int, int>, Ref<Vey_ChapterInterface>> interfaces_;
    std::map<int, int> lastLookChapters_;
    std::map<int, float> lastPositions_;
};
