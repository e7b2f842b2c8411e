/*
 * Works out the amount still due for a level from the VIP table, turns a level into picture names,
 * and reads the privilege texts; nothing is kept between calls.
 */
#include "Game/shop/data/VipRules.h"

#include <algorithm>

#include "Common/text/Format.h"
#include "Common/xml/Zan_XmlFile.h"

namespace {

constexpr int diamondsPerUnit = 10;

std::string digitFrame(int digit) {
    return format("vshop_%d.png", digit);
}

}  // namespace

// A level's row is found by its position, as the VIP table keeps them.
std::optional<int64_t> paymentToVipLevel(const std::vector<Zan_VipConfig>& rows, int level, int32_t paid) {
    if (level < 0 || static_cast<size_t>(level) >= rows.size()) return std::nullopt;
    // At 1000 needed and 250 paid, 750 diamonds remain, which gives 75.
    return (rows[static_cast<size_t>(level)].lvuppay - paid) / diamondsPerUnit;
}

VipDigits vipLimitDigits(int level) {
    if (level < 10) return {digitFrame(std::max(level, 0))};
    // Level 12 gives vshop_1.png, then vshop_2.png.
    return {digitFrame(1), digitFrame(level % 10)};
}

std::vector<std::string> loadVipPrivileges() {
    std::vector<std::string> texts;
    const auto file = Zan_XmlFile::create("xml/vip_content.xml");
    if (!file) return texts;
    for (const Zan_XmlNode* help : file->queryNodesByName("helps|help")) {
        std::string text = help->queryAttributeByName("vip");
        // XML allows no bare '<' in an attribute, so the file writes braces instead.
        std::ranges::replace(text, '{', '<');
        std::ranges::replace(text, '}', '>');
        texts.push_back(std::move(text));
    }
    return texts;
}
