// The fixture of the item manager's tests, on the sample tables.
#pragma once

#include "Game/items/data/ItemManager.h"
#include "tests/support/game/GameTest.h"

using Uids = std::vector<uint64_t>;

namespace sample {
inline constexpr uint16_t sword3 = 10301, sword4 = 10401, crown4 = 10402, treasure = 11404, rune = 12401;
inline constexpr uint16_t trainerStaff = 13404, formula = 14001, ticket = 20001, potion = 20011, box = 22001;
/// Ten make a monster of three stars, and three of those may be universal.
inline constexpr uint16_t frogPiece = 33010;
}  // namespace sample

class ItemTest : public GameTest {
protected:
    static ItemManager& items() { return *ItemManager::getInstance(); }
    static const ItemData& item(uint64_t uid) {
        static const ItemData missing;
        const ItemData* found = items().getItemDataByUID(uid);
        return found ? *found : missing;
    }
    static Uids listed(ItemList list = ItemList::all) { return uidsOf(items().getItems(list)); }

    // A record is written {uid, template, level, rank, count, owner, position}.

    void fillBag(const std::vector<ItemData>& records) {
        items();
        receive(ItemBagPage{1, 1, as<BagItemRecord>(records)});
    }
    void gain(const std::vector<ItemData>& records) {
        items();
        receive(ItemNew{as<BagItemRecord>(records)});
    }
    void wear(const std::vector<ItemData>& records) {
        items();
        receive(ItemEquipReply{as<WornItemRecord>(records)});
    }

private:
    template <class Record>
    static std::vector<Record> as(const std::vector<ItemData>& records) {
        std::vector<Record> converted;
        for (const ItemData& record : records) converted.push_back({record});
        return converted;
    }
};
