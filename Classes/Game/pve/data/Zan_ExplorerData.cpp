/*
 * Reads encounter rows from XML attributes and sorts them into the two maps of AdventureTable: ids
 * 6666 and 8888 become shops, any other id a plain encounter. The maps own these records, and
 * Zan_ExplorerManager later writes the server's state into them. A shop looks its goods up by
 * sellID.
 */
#include "Game/pve/data/Zan_ExplorerData.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/pve/data/StageRows.h"
#include "Game/pve/data/Zan_ChapterManager.h"

void Zan_ExplorerData::init(const Zan_XmlNode& node) {
    node.read("id", id).read("number", number).read("name", name).read("description", description);
    node.read("icon", icon).read("dialog", dialog).read("type", type).read("itemid", itemID);
    node.read("activeneedlevel", needLevel).read("activeneedpass", needPass);
    node.read("coin", coin).read("goldbonus", goldBonus).read("reputation", reputation);
    node.read("costype1", costType1).read("costype2", costType2).read("costype3", costType3);
    node.read("collectype", collectType).read("collectvalue", collectValue).read("clollectnum", collectNum);
    node.read("chapterrate", chapterrate).read("chaptercard", chapterCard).read("shopid", shop);
    // Only the exact text true sets the flag; True or 1 leaves it false.
    chapterisgiveup = node.queryAttributeByName("Chapter_IsGiveup") == "true";
    pos = unplaced;
}

std::string Zan_ExplorerData::getUitKey() const {
    // Id 12 with type 4 gives chapter12type4. Zan_ExplorerManager also builds the closing notice's
    // name from this, so a notice can be taken back only while both values stay the same.
    return format("chapter%dtype%d", id, type);
}

Zan_ExplorerShopItemData* Zan_ExplorerShop::getItemByID(uint16_t sellId) {
    return findBy(shopItems, &Zan_ExplorerShopItemData::sellID, sellId);
}

const Zan_ExplorerShopItemData* Zan_ExplorerShop::getItemByID(uint16_t sellId) const {
    return findBy(shopItems, &Zan_ExplorerShopItemData::sellID, sellId);
}

AdventureTable AdventureTable::load() {
    AdventureTable table;
    for (auto& row :
         stageRows<Zan_ExplorerData>(readChapterList("xml/chapter/adventurelist.xml"), "chapter")) {
        if (row.id == Zan_ExplorerShop::monsterShopId || row.id == Zan_ExplorerShop::itemShopId) {
            table.shops.try_emplace(row.id, Zan_ExplorerShop{row});
        } else {
            table.encounters.try_emplace(row.id, row);
        }
    }
    return table;
}
