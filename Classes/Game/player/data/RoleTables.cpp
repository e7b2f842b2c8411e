/*
 * Loads the trainer's XML tables and answers questions about levels, limits and prices from them.
 * RoleTables::load reads each file once and fills the members, after which the lookups only read.
 * A lookup that finds nothing returns a fallback, 0 in some methods and -1 in others, so callers
 * must know which one applies.
 */
#include "Game/player/data/RoleTables.h"

#include "Common/Lookup.h"
#include "Common/xml/Table.h"

namespace {

struct PriceSection {
    kBuyTimesType kind;
    std::string_view name;
    std::string_view rowName;
};

// The names must match the file letter for letter, odd spellings included. Kinds without a row
// here, such as talentStudy and teamPk, get no prices, so price gives 0 for them.
constexpr PriceSection priceSections[] = {
    {kBuyTimesType::energy, "rolebuyenergy", "energybuy"},
    {kBuyTimesType::discovery, "rolebuydiscover", "discoverbug"},
    {kBuyTimesType::pvp, "rolebuyPVPtime", "PVP"},
    {kBuyTimesType::plunder, "rolebuyplunder", "plunderBuy"},
    {kBuyTimesType::coin, "rolebuycoin", "coinbug"},
};

/// Rows whose first attribute is the key and whose second is the price. A repeated key keeps its first row.
std::map<int, int> readPrices(const Zan_XmlNode& parent, std::string_view rowName, std::string_view keyName,
                              std::string_view priceName) {
    std::map<int, int> prices;
    for (const Zan_XmlNode* row : parent.queryNodesByName(rowName)) {
        AttributeCursor attributes = row->inOrder();
        const std::string* key = attributes.take(keyName);
        const std::string* price = attributes.take(priceName);
        // A row that lacks either attribute is skipped. With rows 1 at 20 and then 1 at 30,
        // try_emplace leaves the price at 20.
        if (key && price) prices.try_emplace(parseValue<int>(*key), parseValue<int>(*price));
    }
    return prices;
}

}  // namespace

RoleLevels::RoleLevels(const Zan_XmlNode& table) : levels_(table.rows<Level>("level")) {}

int64_t RoleLevels::expByLevel(int level) const {
    const Level* found = findBy(levels_, &Level::value, level);
    return found ? found->exp : 0;
}

int RoleLevels::energyByLevel(int level) const {
    const Level* found = findBy(levels_, &Level::value, level);
    return found ? found->energy : 0;
}

// With levels 1 and 2 ending at 100 and 250, experience 99 gives level 1, 100 gives level 2 and
// 250 gives 0.
int RoleLevels::levelByExp(uint64_t exp) const {
    const Level* level = levelOf(exp);
    return level ? level->value : 0;
}

int64_t RoleLevels::expByExp(uint64_t exp) const {
    // An empty table gives 0, which keeps it apart from the -1 for experience past the last level.
    if (levels_.empty()) return 0;
    const Level* level = levelOf(exp);
    return level ? level->exp : -1;
}

// The first row whose end lies strictly above the experience is the current level, so the rows
// must ascend by experience. Null means past the last level, or no rows.
const RoleLevels::Level* RoleLevels::levelOf(uint64_t exp) const {
    // The row's value is signed and the argument unsigned; a plain comparison would turn a
    // negative row value into a huge one.
    return findIf(levels_, [exp](const Level& level) { return std::cmp_greater(level.exp, exp); });
}

void UnlockLevels::init(const Zan_XmlNode& table) {
    // Maps each node name to the field it fills, so a new feature of type uint16_t needs only an
    // entry here. A node with an unknown name is ignored.
    const std::map<std::string_view, uint16_t*> levels = {
        {"rolenormal", &normal},     {"roleadventure", &adventure}, {"rolecarbon", &carbon},
        {"rolehulao", &hulao},       {"rolehuarong", &huaRong},     {"roleplunder", &plunder},
        {"rolepvp", &pvp},           {"roleking", &king},           {"rolenanm", &nanM},
        {"rolechangban", &changban}, {"roleger", &challengeGod},    {"roleaid", &aid},
        {"roleones", &ones},         {"roleonessign", &onesSign},   {"rolegwushuang", &wushuang},
        {"rolepurgatory", &advance}, {"rolechat", &chat},           {"rolesweep", &sweep},
    };
    for (const Zan_XmlNode& node : table.children) {
        if (const auto* level = valueAt(levels, node.name)) node.read("level", **level);
        // This node is also in the map: its level is read above, and its VIP level here.
        if (node.name == "rolesweep") node.read("vip", sweepVip);
        // Handled apart because emperor is a uint8_t and the map holds pointers to uint16_t.
        if (node.name == "roleemperor") node.read("level", emperor);
    }
}

void Zan_VipConfig::init(const Zan_XmlNode& node) {
    node.read("level", level)
        .read("energybuymax", energyBuyLimit)
        .read("dicoverybuymax", discoveryLimit)
        .read("pvpbuymax", pvpLimit)
        .read("plunderbuymax", plunderLimit)
        .read("coinbuymax", coinBuyLimit)
        .read("lvuppay", lvuppay)
        .read("maxfriendnum", maxFriendNum)
        .read("pvpteampkmax", pvpTeamPKBuyLimit);
}

// The -1 marks a kind without a limit here, talentStudy for one, and must not be confused with a
// limit of 0.
int Zan_VipConfig::buyLimit(kBuyTimesType kind) const {
    switch (kind) {
        case kBuyTimesType::energy: return energyBuyLimit;
        case kBuyTimesType::discovery: return discoveryLimit;
        case kBuyTimesType::pvp: return pvpLimit;
        case kBuyTimesType::plunder: return plunderLimit;
        case kBuyTimesType::coin: return coinBuyLimit;
        case kBuyTimesType::teamPk: return pvpTeamPKBuyLimit;
        default: return -1;
    }
}

void VipTable::init(const Zan_XmlNode& table) {
    table.read("energyrecovery", energyRecovery)
        .read("dicoveryrecovery", discoveryRecovery)
        .read("pvprecovery", pvpRecovery)
        .read("plunderrecovery", plunderRecovery)
        .read("coinrecovery", coinRecovery);
    // The rows keep their file order, and buyLimit and missingPay use the VIP level as an index
    // without looking at the level field.
    rows = table.rows<Zan_VipConfig>("vip");
}

int VipTable::buyLimit(uint8_t vipLevel, kBuyTimesType kind) const {
    // A default row answers, so limited kinds give 0 while the others still give -1.
    if (rows.empty()) return Zan_VipConfig{}.buyLimit(kind);
    // With 11 rows, VIP 10 and VIP 14 both use index 10. The empty case has to be handled first,
    // since size() - 1 would wrap around.
    return rows[std::min<size_t>(vipLevel, rows.size() - 1)].buyLimit(kind);
}

// If VIP 3 has paid 600 and the row of VIP 4 asks for 1000, the result is 400. At topLevel, or
// where the next row is absent, it is 0.
int64_t VipTable::missingPay(uint8_t vipLevel, int32_t paid) const {
    const Zan_VipConfig* next = vipLevel < topLevel ? elementAt(rows, vipLevel + 1) : nullptr;
    return next ? next->lvuppay - paid : 0;
}

PurchasePrices::PurchasePrices(const Zan_XmlNode& table) {
    for (const PriceSection& section : priceSections) {
        // A section that the file lacks leaves its kind out of the map, which price reports as 0.
        if (const Zan_XmlNode* node = table.findChild(section.name)) {
            prices_[section.kind] = readPrices(*node, section.rowName, "times", "gold");
        }
    }
}

// The count is the key as it stands: the first purchase of the day looks up 0, the third looks up
// 2.
int PurchasePrices::price(kBuyTimesType kind, int purchasesMade) const {
    const auto* section = valueAt(prices_, kind);
    const int* found = section ? valueAt(*section, purchasesMade) : nullptr;
    return found ? *found : 0;
}

RoleTables RoleTables::load() {
    RoleTables tables;
    tables.levels = RoleLevels(readTable("xml/role_level_exp.xml"));
    tables.unlockLevels.init(readTable("xml/role_level_limit.xml"));
    tables.vip.init(readTable("xml/role_vip_config.xml"));
    tables.prices = PurchasePrices(readTable("xml/role_buyenergy.xml"));
    tables.explorePrices = readPrices(readTable("xml/role_unlock_money.xml"), "pos", "value", "needmoney");
    return tables;
}

int RoleTables::explorePrice(uint8_t unlocked) const {
    // Positions count from 1: with 3 unlocked, the price is that of position 4.
    const int* price = valueAt(explorePrices, unlocked + 1);
    return price ? *price : -1;
}
