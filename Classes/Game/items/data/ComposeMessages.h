// The messages of composing and of the mirror, which turns a monster into another of its star.
#pragma once

#include "Common/text/ResultText.h"
#include "Game/items/data/ComposeTables.h"
#include "Game/items/data/p_sell_reward_unit.h"

// CombineDo sends these, so their numbers are part of the message format.
enum class ComposeMode : uint8_t { formula = 1, randomOfFive = 2, randomOfThree = 3, batch = 4 };

/// Answered by CombineGer or CombineEquip, and by CombineFail, whose result 0 may accompany either.
struct CombineDo {
    static constexpr MessageId id = 13201;
    // The ids of CombineFail, CombineGer and CombineEquip, as numbers because those types are
    // declared further down; keep them in step.
    static constexpr MessageId answers[] = {13202, 13203, 13204};
    ComposeMode mode = ComposeMode::formula;
    uint16_t composeID = 0;
    ComposeKind kind = ComposeKind::monster;
    /// In the order of the input slots.
    std::vector<uint64_t> materials;
    // The order of the arguments is the order of the fields in the message, here and in the other
    // structs.
    void fields(auto& io) { io(mode, composeID, kind, materials); }
};

using CombineFail = ResultMessage<13202>;

// Holds a text for success too, unlike the failure tables below, because CombineFail can carry
// result 0.
inline constexpr ResultText combineTexts[] = {
    {0, "合成成功"},
    {1, "合成失败，错误的配方ID"},
    {2, "合成失败，材料不足"},
    {3, "合成失败，合成的材料组合与配方不一致"},
    {4, "合成失败，缺少配方道具"},
    {5, "合成失败，金币不足"},
    {6, "合成失败，合成所需的材料数量不对"},
    {7, "合成失败，参与合成的材料星等不一致"},
    {8, "合成失败，参与合成的材料超过最大星级限制"},
    {9, "合成失败，经验卡牌不能参与合成"},
    {10, "合成失败，炼金工厂守护神不能参与合成"},
    {12, "合成失败，魔镜精灵不能参与合成"},
};

// Describes the products by template, level and rank; it brings no uids.
struct CombineGer {
    struct Product {
        uint16_t typeID = 0;
        uint16_t level = 0;
        uint8_t rank = 0;
        void fields(auto& io) { io(typeID, level, rank); }
    };

    static constexpr MessageId id = 13203;
    std::vector<Product> products;
    void fields(auto& io) { io(products); }
};

struct CombineEquip {
    // Has a count between typeID and level, which CombineGer's product lacks, so the two layouts
    // cannot stand in for each other.
    struct Product {
        uint16_t typeID = 0;
        uint16_t count = 0;
        uint16_t level = 0;
        uint8_t rank = 0;
        void fields(auto& io) { io(typeID, count, level, rank); }
    };

    static constexpr MessageId id = 13204;
    std::vector<Product> products;
    void fields(auto& io) { io(products); }
};

using CombineInfo = EmptyMessage<13207>;

/// The lucky period, and the stars that are lucky in it.
struct CombineInfoReply {
    static constexpr MessageId id = 13208;
    uint32_t stopTime = 0;
    std::string content;
    std::vector<uint8_t> gerStars;
    std::vector<uint8_t> itemStars;
    void fields(auto& io) { io(stopTime, content, gerStars, itemStars); }
};

struct p_compose_mega_config {
    /// The template id of the product.
    uint16_t configID = 0;
    /// Its first monster is the one to put in, of at least that rank; the others are consumed besides.
    p_sell_reward_unit price;
    void fields(auto& io) { io(configID, price); }
};

using CombineMegaInfo = EmptyMessage<13209>;

struct CombineMegaInfoReply {
    static constexpr MessageId id = 13210;
    std::vector<p_compose_mega_config> configs;
    void fields(auto& io) { io(configs); }
};

// Names the product's configuration and a single monster, the one to put in; the others that the
// price consumes are not listed here.
struct CombineDoMega {
    static constexpr MessageId id = 13212;
    uint16_t configID = 0;
    uint64_t material = 0;
    void fields(auto& io) { io(configID, material); }
};

using CombineDoMegaResult = ResultMessage<13213>;

// Success is kept apart from the table below, which has texts for failures alone.
inline constexpr uint8_t megaComposed = 1;
inline constexpr ResultText combineMegaFailures[] = {{2, TextId{"30000038"}}, {3, TextId{"30000039"}}};

using GerMirrorInfo = EmptyMessage<10479>;

struct GerMirrorInfoReply {
    static constexpr MessageId id = 10480;
    // Subtract this from a star to index `costs`: six stars are at 6 - 5 = 1. The vector is as
    // long as the message made it, so check the index against its size.
    static constexpr int lowestStar = 5;
    static constexpr int highestStar = 7;

    uint64_t oldGerUID = 0;
    uint16_t newGerTID = 0;
    /// From the lowest star up.
    std::vector<uint32_t> costs;
    void fields(auto& io) { io(oldGerUID, newGerTID, costs); }
};

struct GerMirrorConvert {
    static constexpr MessageId id = 10481;
    uint64_t uid = 0;
    void fields(auto& io) { io(uid); }
};

struct GerMirrorConvertResult {
    static constexpr MessageId id = 10482;
    static constexpr uint8_t converted = 1;

    uint8_t result = 0;
    uint16_t newGerTID = 0;
    void fields(auto& io) {
        io(result);
        // The template id follows on success alone, so `result` has to be handled first; otherwise
        // newGerTID keeps its 0.
        if (result == converted) io(newGerTID);
    }
};

inline constexpr ResultText gerMirrorConvertFailures[] = {
    {2, TextId{"50000079"}},
    {3, TextId{"50000080"}},
    {4, TextId{"50000081"}},
    {5, TextId{"50000082"}},
};

enum class MirrorChoice : int8_t { replace = 1, abandon = 2 };

struct GerMirrorCommit {
    static constexpr MessageId id = 10483;
    // The default changes nothing for the player: a message whose choice was never set does not
    // ask for a replacement.
    MirrorChoice choice = MirrorChoice::abandon;
    void fields(auto& io) { io(choice); }
};

struct GerMirrorCommitResult {
    static constexpr MessageId id = 10484;
    // Unscoped, so that the plain uint8_t below compares with these names without a cast. The
    // first two have the numbers of MirrorChoice; `failed` has no counterpart there.
    enum : uint8_t { replaced = 1, abandoned = 2, failed = 3 };

    uint8_t result = 0;
    /// The monster that came of it.
    std::optional<uint64_t> uid;
    void fields(auto& io) {
        io(result);
        // Present for `replaced` alone, and optional even then: test it before use.
        if (result == replaced) io(uid);
    }
};

inline constexpr ResultText gerMirrorCommitFailures[] = {{GerMirrorCommitResult::failed, "失败"}};
