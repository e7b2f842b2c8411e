/*
 * Reads the colours once, in table order, and picks one by the hundred in which a spirit value
 * falls.
 */
#include "Game/battle/data/Vey_BattleConfigData.h"

#include "Common/Lookup.h"
#include "Common/xml/Table.h"

constexpr int spiritPerColor = 100;

Vey_BattleConfigData::Vey_BattleConfigData() {
    const Zan_XmlNode table = readDocument("xml/description/sp_color.xml");
    for (const Zan_XmlNode* row : table.queryNodesByName("SpColor|color")) {
        colors_.push_back({row->get<uint8_t>("r"), row->get<uint8_t>("g"), row->get<uint8_t>("b")});
    }
}

bool Vey_BattleConfigData::getColorBySpiritValue(Color& color, int spirit) const {
    if (colors_.empty()) return false;
    // 1 to 100 give row 0 and 101 gives row 1; 0 and below count as outside.
    const Color* row = spirit > 0 ? elementAt(colors_, (spirit - 1) / spiritPerColor) : nullptr;
    color = row ? *row : colors_.back();
    return row != nullptr;
}
