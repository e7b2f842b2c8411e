// An encounter of the adventure: its row of the adventure table, and what the server has told about it.
#pragma once

#include <map>

#include "Game/pve/data/Zan_ChapterData.h"

/// The values of an encounter's `type`.
namespace EncounterType {
inline constexpr uint8_t dungeons = 1;
inline constexpr uint8_t itemShop = 2;
inline constexpr uint8_t monsterShop = 3;
inline constexpr uint8_t levy = 4;
inline constexpr uint8_t treasureHunt = 5;
}  // namespace EncounterType

struct Zan_ExplorerData : Zan_ChapterData {
    static constexpr int32_t unplaced = -1;

    bool chapterisgiveup = false;
    /// In stars, 0 to 5.
    int32_t chapterrate = 0;
    /// A picture.
    std::string chapterCard;
    uint16_t itemID = 0;
    /// What finishes a collection at once: so many items, badges or diamonds.
    int32_t costType1 = 0;
    int32_t costType2 = 0;
    int32_t costType3 = 0;
    /// What a collection pays: the kind (1 an item, 2 a monster), the template and the amount.
    uint32_t collectType = 0;
    uint16_t collectValue = 0;
    int32_t collectNum = 0;
    /// A shop's id in the shop messages.
    int32_t shop = 0;

    /// Server time; 0 for none. A shop never closes, and keeps the time of its next goods here.
    int32_t closeTime = 0;
    int32_t collectEndTime = 0;
    bool isCollected = false;

    void init(const Zan_XmlNode& node);
    bool isCollection() const { return type == EncounterType::levy || type == EncounterType::treasureHunt; }
    /// Names its local notices.
    std::string getUitKey() const;
};

struct Zan_ExplorerShopItemData {
    /// A goods id.
    uint16_t sellID = 0;
    uint16_t buyTimes = 0;
};

struct Zan_ExplorerShop : Zan_ExplorerData {
    static constexpr uint16_t monsterShopId = 6666;
    static constexpr uint16_t itemShopId = 8888;

    /// The buy counts have arrived.
    bool isInit = false;
    std::vector<Zan_ExplorerShopItemData> shopItems;

    Zan_ExplorerShopItemData* getItemByID(uint16_t sellId);
    const Zan_ExplorerShopItemData* getItemByID(uint16_t sellId) const;
};

/// The adventure table by id. A repeated id keeps its first row.
struct AdventureTable {
    std::map<uint16_t, Zan_ExplorerData> encounters;
    std::map<uint16_t, Zan_ExplorerShop> shops;

    static AdventureTable load();
};
