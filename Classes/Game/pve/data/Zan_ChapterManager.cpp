/*
 * Loads both chapter lists when it is constructed, but a chapter's dungeons only when they are
 * first asked for. These are then kept by chapter id.
 */
#include "Game/pve/data/Zan_ChapterManager.h"

#include "Common/Lookup.h"
#include "Game/pve/data/StageRows.h"

Zan_XmlNode readChapterList(std::string_view file) {
    Zan_XmlNode root = readTable(file);
    if (root.name.empty()) logInfo("init chapterlist.xml failed.");
    return root;
}

Zan_ChapterManager::Zan_ChapterManager()
    : normalChapters_(stageRows<Zan_ChapterData>(readChapterList("xml/chapter/chapterlist.xml"), "chapter")),
      advanceChapters_(
          stageRows<Zan_ChapterData>(readChapterList("xml/chapter/chapterlist2.xml"), "chapter")) {
    // Replaces whatever type the file gave.
    for (Zan_ChapterData& chapter : advanceChapters_) chapter.type = Zan_ChapterData::advanceType;
}

const Zan_ChapterData* Zan_ChapterManager::getChapterDataByID(uint16_t chapterId) const {
    const Zan_ChapterData* normal = findBy(normalChapters_, &Zan_ChapterData::id, chapterId);
    return normal ? normal : findBy(advanceChapters_, &Zan_ChapterData::id, chapterId);
}

const std::vector<Zan_DungeonData>* Zan_ChapterManager::getDungeonArrayByChapterID(uint16_t chapterId) {
    initDungeonsByChapterID(chapterId);
    // Points into the map, whose elements stay in place as other chapters are added, so the
    // pointer outlives later calls.
    return valueAt(dungeons_, chapterId);
}

bool Zan_ChapterManager::initDungeonsByChapterID(uint16_t chapterId) {
    if (dungeons_.contains(chapterId)) return true;
    auto dungeons = readChapterDungeons(chapterId);
    // Only a successful read is kept. After a failure the next call tries the file again.
    if (dungeons) dungeons_[chapterId] = std::move(*dungeons);
    return dungeons.has_value();
}
