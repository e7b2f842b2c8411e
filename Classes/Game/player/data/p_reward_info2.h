// Amounts of currencies, items and monsters: a reward of the campaign or the month card, or what has
// been donated toward a union technology.
#pragma once

#include "Common/Lookup.h"
#include "Common/net/Wire.h"

struct pItemView {
    int16_t itemTypeID = 0;
    int16_t itemLevel = 0;
    int8_t itemRank = 0;
    int16_t itemNum = 0;
    void fields(auto& io) { io(itemTypeID, itemLevel, itemRank, itemNum); }
};

struct p_ger_view2 {
    int16_t gerQuality = 0;
    int16_t gerLevel = 0;
    int32_t gerTypeID = 0;
    int16_t gerNum = 0;
    void fields(auto& io) { io(gerTypeID, gerQuality, gerLevel, gerNum); }
};

/// One material that a level of a union technology needs.
struct TecMaterial {
    /// Currencies count as items.
    enum Type : uint8_t { monster = 0, item = 1 };

    uint32_t typeID = 0;
    uint32_t num = 0;
    Type type = monster;
};

struct p_reward_info2 {
    int32_t coin = 0;
    int32_t roleExp = 0;
    int32_t gerExp = 0;
    /// Diamonds.
    int32_t gold = 0;
    int32_t reputation = 0;
    std::vector<pItemView> itemArray;
    std::vector<p_ger_view2> gerArray;

    /// Replaces the entries by an empty one for each material. The five amounts stay.
    void setInfo(const std::vector<TecMaterial>& materials);

    const pItemView* getItemInfoByID(int32_t id) const {
        return findBy(itemArray, &pItemView::itemTypeID, id);
    }
    const p_ger_view2* getGerInfoByID(int32_t id) const {
        return findBy(gerArray, &p_ger_view2::gerTypeID, id);
    }

    void fields(auto& io) {
        io(coin, roleExp, gerExp, gold, reputation);
        io(wire::counted<int16_t>(itemArray), wire::counted<int16_t>(gerArray));
    }
};
