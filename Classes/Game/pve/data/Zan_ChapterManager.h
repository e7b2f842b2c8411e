// Chapters and their dungeons by id, whatever their difficulty.
#pragma once

#include <map>

#include "Common/Singleton.h"
#include "Game/pve/data/Zan_ChapterData.h"
#include "Game/pve/data/Zan_DungeonData.h"

class Zan_ChapterManager : public Singleton<Zan_ChapterManager> {
public:
    Zan_ChapterManager();

    /// A normal chapter goes before an advance chapter of the same id.
    const Zan_ChapterData* getChapterDataByID(uint16_t chapterId) const;
    /// Reads the chapter's file on first use. Null when it has none.
    const std::vector<Zan_DungeonData>* getDungeonArrayByChapterID(uint16_t chapterId);
    bool initDungeonsByChapterID(uint16_t chapterId);

private:
    std::vector<Zan_ChapterData> normalChapters_;
    std::vector<Zan_ChapterData> advanceChapters_;
    std::map<uint16_t, std::vector<Zan_DungeonData>> dungeons_;
};

/// The root element of a list of chapters or encounters.
Zan_XmlNode readChapterList(std::string_view file);
