/*
 * Loads the chapters with their bosses from one XML table on construction and looks them up by id
 * and index. A chapter that is not found gives null, which callers have to test for.
 */
#include "Game/union/data/UnionChapterTables.h"

#include "Common/Lookup.h"
#include "Common/xml/Table.h"

void UnionChapterBossTemplete::init(const Zan_XmlNode& node) {
    node.read("id", bossID).read("boss_name", name).read("boss_ico1", icon).read("description", description);
}

void UnionChapterTemplete::init(const Zan_XmlNode& node) {
    node.read("dun_id", chapterID)
        .read("dun_name", name)
        .read("dun_ico", icon)
        .read("description", description);
    // The order of the boss rows matters, because bosses are later found by their place in this
    // array.
    bossArray = node.rows<UnionChapterBossTemplete>("boss_team|boss");
}

UnionChapterTables::UnionChapterTables()
    : chapters_(
          readRows<UnionChapterTemplete>("xml/union/union_dungeon.xml", "union_dungeons|union_dungeon")) {}

const UnionChapterTemplete* UnionChapterTables::getChapterDataByChapterID(uint32_t chapterID) const {
    return findBy(chapters_, &UnionChapterTemplete::chapterID, chapterID);
}

const UnionChapterBossTemplete* UnionChapterTables::getBossDataByChapterIDAndIdex(uint32_t chapterID,
                                                                                  uint32_t index) const {
    const UnionChapterTemplete* chapter = getChapterDataByChapterID(chapterID);
    // Boss indexes count from 1, so index 1 is element 0. Widening to a signed type before
    // subtracting turns index 0 into -1 and not into 4294967295.
    return chapter ? elementAt(chapter->bossArray, int64_t{index} - 1) : nullptr;
}
