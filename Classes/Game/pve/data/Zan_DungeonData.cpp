/*
 * Fills stages from XML rows, either with a cursor that follows the attribute order or by
 * attribute name. The two cursor readers share the opening attributes through readEntryFee() and
 * go on from the cursor it returns. Chapter files can be read in both ways, Hua Rong floors only
 * in order.
 */
#include "Game/pve/data/Zan_DungeonData.h"

#include "Common/text/Format.h"
#include "Common/xml/Zan_XmlReader.h"
#include "Game/pve/data/StageRows.h"

namespace {

// The cursor comes back standing after "maxtimes", so the caller must go on with the attributes
// that follow it.
AttributeCursor readEntryFee(const Zan_XmlNode& node, Zan_DungeonData& dungeon) {
    AttributeCursor cursor = node.inOrder();
    cursor.read("ID", dungeon.id).read("Number", dungeon.number).read("Name", dungeon.name);
    cursor.read("activeneedpass", dungeon.activeNeedPass).read("costenergy", dungeon.costEnergy);
    return cursor.read("maxtimes", dungeon.maxTimes);
}

auto readChapterFile(uint16_t chapterId) {
    return Zan_XmlReader::readXml(format("xml/chapter/chapter_%d.xml", chapterId));
}

}  // namespace

void Zan_DungeonData::init(const Zan_XmlNode& node) {
    AttributeCursor cursor = readEntryFee(node, *this);
    // Attribute names count from 1 with two digits: slot 0 reads "general01" and slot 5
    // "general06".
    for (size_t slot = 0; slot < generals.size(); ++slot)
        cursor.read(format("general%02d", slot + 1), generals[slot]);
    cursor.read("coin", coin).read("exprole", expRole).read("expgeneral", expGeneral);
    cursor.read("dropitem1", dropItem1).read("dropitem2", dropItem2).read("boss_postion", bossPosition);
    // Passed over without being stored, to keep the cursor in step with the file. Here addMorale
    // stays 0, while initByName() fills it.
    cursor.take("addMorale");
    cursor.read("dungeon_icon", dungeonIcon).read("dungeon_level", dungeonLevel);
    // A new row starts with the whole day's fights; the other two readers leave leftTime alone.
    leftTime = static_cast<int16_t>(maxTimes);
}

void Zan_DungeonData::initByName(const Zan_XmlNode& node) {
    node.read("ID", id).read("Number", number).read("Name", name).read("activeneedpass", activeNeedPass);
    node.read("costenergy", costEnergy).read("maxtimes", maxTimes).read("coin", coin);
    node.read("exprole", expRole).read("expgeneral", expGeneral).read("addMorale", addMorale);
    node.read("dropitem1", dropItem1).read("dropitem2", dropItem2).read("boss_postion", bossPosition);
    node.read("dungeon_icon", dungeonIcon).read("dungeon_level", dungeonLevel);
}

void Zan_DungeonData::initHuaRongFloor(const Zan_XmlNode& node) {
    AttributeCursor cursor = readEntryFee(node, *this);
    cursor.read("coin", coin).read("exprole", expRole).read("expgeneral", expGeneral);
    // "dropitem" and "dropitem1" both go into dropItem1.
    cursor.read("dropitem", dropItem1).read("dropitem1", dropItem1).read("dropitem2", dropItem2);
    cursor.read("boss_postion", bossPosition).read("addMorale", addMorale).read("dungeon_icon", dungeonIcon);
}

std::optional<std::vector<Zan_DungeonData>> readChapterDungeons(uint16_t chapterId) {
    const auto document = readChapterFile(chapterId);
    // The rows lie under the document's first element. A missing file and one without elements
    // give the same answer.
    if (!document || document->children.empty()) return std::nullopt;
    return stageRows<Zan_DungeonData>(document->children.front(), "Dungeon");
}

// Unlike readChapterDungeons(), this gives an empty list when the file can't be read, so the
// caller can't tell that from a file without dungeons.
std::vector<Zan_DungeonData> readChapterDungeonsByName(uint16_t chapterId) {
    std::vector<Zan_DungeonData> dungeons;
    if (const auto document = readChapterFile(chapterId)) {
        for (const Zan_XmlNode* node : document->queryNodesByName("Dungeons|Dungeon"))
            dungeons.emplace_back().initByName(*node);
    }
    return dungeons;
}
