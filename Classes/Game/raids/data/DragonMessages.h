// The records and messages of the Dragon raid, where a party clears five islands and then the big boss.
#pragma once

#include "Game/raids/data/RaidMessages.h"

// Result 1 alone counts here. Result 6, whose text says that the party is already signed up, has a
// message below but is not in this list.
inline constexpr uint8_t dragonSignedResults[] = {1};
// Texts are either IDs to look up or literals, and each is keyed by the server's result, so the
// order of rows carries no meaning.
inline constexpr ResultText dragonSignTexts[] = {
    {1, TextId{"50000110"}},
    {2, TextId{"20000390"}},
    {3, TextId{"50000119"}},
    {4, "vip不足"},
    {5, "队伍中有人正在巨龙遗迹副本！"},
    {6, "已经报名"},
    {7, "队伍中有成员参与次数不足！"},
    {8, "您正在战斗中，请稍后再试！"},
    {9, TextId{"50000111"}},
    {10, "战斗力不足"},
    {11, raidSignTooSoon},
};
inline constexpr ResultText dragonUnrequestTexts[] = {{0, "您离开了巨龙遗迹的队列！"}};

// The reply structs below take their IDs from this table, so an ID is changed in one place for
// both the request and its reply. Designated initializers have to keep the order in which
// RaidDescription declares its members. The rebirth, replay and rank messages that the camp raids
// use are left at their defaults.
inline constexpr RaidDescription dragonRaid{
    .kind = RaidKind::dragon,
    .name = "巨龙遗迹",
    .info = {14863, 14864},
    .sign = {14861, 14862, 15},
    .buy = {14879, 14880, 15},
    .unrequest = {14881, 14882, 15},
    .warBaseInfo = {14865, 14866, 15},
    .self = {14883, 14884, 15},
    .move = {14868, 14869, 15},
    .moveStop = {14870, 14871},
    .attack = {14872, 14873, 15},
    .roleDetail = {14885, 14886, 15},
    .talk = {14891, 14894, 15},
    .getTalk = {14892, 14893},
    .openRewardBox = {14876, 14877, 15},
    .battleTimesPush = 14887,
    .warEndPush = 14888,
    .signedResults = dragonSignedResults,
    .signTexts = dragonSignTexts,
    .buyFailures = raidBuyFailures,
    .unrequestTexts = dragonUnrequestTexts,
};

/// The server uses further values.
enum class DragonIslandState : int32_t {
    // The underlying type is fixed, so a value without a name here, such as 4 or 5, can still be
    // read and kept. Code that switches on the state has to allow for such values.
    none = 0,
    bossAlive = 1,
    bossDefeated = 2,
    activated = 3,
    bigBossOpen = 6,
};

/// An update carries the whole record again.
struct Vey_Dragon_island {
    // An ID to compare with targID, not a state, although bigBossOpen happens to be 6 as well.
    static constexpr int32_t bigBossID = 6;

    int32_t targID = 0;
    DragonIslandState islandState{};
    int8_t natureType = 0;
    int64_t maxHp = 0;
    int64_t nowHp = 0;
    Point pos;

    // The client's own.
    bool lastLook = false;
    /// The state before the last update.
    DragonIslandState islandLastState{};

    // The order of the arguments is the order on the wire. lastLook and islandLastState do not
    // travel, so a record copied whole from an update has them at their defaults unless the
    // receiver carries the old values over.
    void fields(auto& io) { io(targID, islandState, natureType, maxHp, nowHp, wire::wholeMapPoint(pos)); }
};

/// The damage that a player has dealt.
struct Vey_Dragon_Role : RaidPlayerId<int32_t> {
    int64_t fightPower = 0;
    int16_t level = 0;
    bool isMale = false;
    int8_t title = 0;
    int32_t head = 0;
    int64_t damageScore = 0;

    // The two IDs inherited from RaidPlayerId are listed here too and come first on the wire.
    void fields(auto& io) { io(roleID, serverID, fightPower, level, isMale, title, head, damageScore); }
};

/// A reward box. They are numbered from 1.
struct Vey_DragonReward {
    std::string text;
    /// The star whose colour the text takes.
    int32_t rank = 0;
    /// Diamonds.
    int32_t cost = 0;
    /// True while it can still be opened.
    bool isOpen = false;
};

/// The boxes as they travel: a list for each field.
struct DragonBoxLists {
    // One rank serves all the boxes, while texts and costs run in parallel: texts[0] and costs[0]
    // describe the same box. Nothing here makes the two lists equally long.
    uint8_t rank = 0;
    std::vector<std::string> texts;
    std::vector<int32_t> costs;
    void fields(auto& io) { io(rank, texts, costs); }
};

/// What the activated islands add.
struct DragonBonus {
    int16_t attack = 0;
    int16_t damage = 0;
    void fields(auto& io) { io(attack, damage); }
};

struct CarlosRelicInfoReply {
    static constexpr MessageId id = dragonRaid.info.reply;
    int16_t battleTimes = 0;
    int32_t buyNeedGold = 0;
    int32_t buyLeft = 0;
    int8_t status = 0;
    int16_t planeLevel = 0;
    DragonBoxLists boxes;
    std::vector<uint8_t> canOpen;

    void fields(auto& io) { io(battleTimes, buyNeedGold, buyLeft, status, planeLevel, boxes, canOpen); }
};

/// Tells the purchases even when it refuses.
struct CarlosRelicBuyResult {
    static constexpr MessageId id = dragonRaid.buy.reply;
    uint8_t result = 0;
    uint16_t buyLeft = 0;
    int32_t buyNeedGold = 0;
    // The unused part between result and buyLeft has to stay, or the later fields would be read
    // from the wrong place. The purchases also travel differently from CarlosRelicInfoReply:
    // buyLeft comes first and is 16 bits wide, where the info reply puts buyNeedGold first and
    // uses 32 bits for both.
    void fields(auto& io) { io(result, wire::Unused{2}, buyLeft, buyNeedGold); }
};

struct CarlosRelicWarBaseInfoReply {
    static constexpr MessageId id = dragonRaid.warBaseInfo.reply;
    uint8_t result = 0;
    int32_t endTime = 0;
    std::vector<Vey_Dragon_island> islands;
    std::vector<Vey_Carlos_Player> players;
    std::vector<Vey_Dragon_Role> roles;
    int32_t bigBossEndTimeLong = 0;
    DragonBonus bonus;

    // Everything after result is read whatever its value, unlike in the activation and war-end
    // messages below.
    void fields(auto& io) { io(result, endTime, islands, players, roles, bigBossEndTimeLong, bonus); }
};

// Carries no islands and no end time for the big boss; CarlosRelicUpdate brings those.
struct CarlosRelicWarUpdate {
    static constexpr MessageId id = 14867;
    std::vector<Vey_Carlos_Player> players;
    DragonBonus bonus;
    void fields(auto& io) { io(players, bonus); }
};

struct CarlosRelicUpdate {
    static constexpr MessageId id = 14895;
    std::vector<Vey_Carlos_Player> players;
    std::vector<Vey_Dragon_island> islands;
    int32_t bigBossEndTime = 0;
    DragonBonus bonus;
    void fields(auto& io) { io(players, islands, bigBossEndTime, bonus); }
};

struct CarlosRelicAttackReply : RaidAttackReply {
    static constexpr MessageId id = dragonRaid.attack.reply;
    Vey_Dragon_island island;
    Zan_RewardData reward;
    bool endWar = false;

    void fields(auto& io) {
        // The base part must be read first, because fought() depends on it. When there was no
        // fight the message ends there, and island, reward and endWar keep their defaults.
        RaidAttackReply::fields(io);
        if (fought()) io(island, reward, endWar);
    }
};

using CarlosRelicActive = RecordMessage<14874, RaidValue<int32_t>>;

struct CarlosRelicActiveResult {
    static constexpr MessageId id = 14875;
    static constexpr uint8_t activated = 1;

    uint8_t result = activated;
    Vey_Dragon_island island;

    void fields(auto& io) {
        io(result);
        // The island follows only a success. With result 3, for example, island stays a default
        // record with targID 0 and must not be taken for an update.
        if (result == activated) io(island);
    }
};
// Keyed by the result of CarlosRelicActiveResult; row 1 is its activated value, so success has a
// text as well.
inline constexpr ResultText carlosRelicActiveTexts[] = {
    {1, "激活成功"},
    {2, "该岛屿boss还没有被击败"},
    {3, "该岛屿已经被激活"},
    {4, "过了激活时间了"},
    {5, "其它岛屿还有boss存活"},
    {6, "您的属性和该岛屿不一致，请选择相同属性的岛屿激活"},
};

using CarlosRelicIslandDetail = RecordMessage<14889, RaidValue<int32_t>>;

struct CarlosRelicIslandDetailReply {
    static constexpr MessageId id = 14890;
    Vey_Dragon_island island;
    std::vector<Vey_Carlos_Player> players;
    void fields(auto& io) { io(island, players); }
};

struct CarlosRelicWarEnd {
    static constexpr MessageId id = dragonRaid.warEndPush;
    static constexpr uint8_t victory = 1;

    uint8_t result = victory;
    DragonBoxLists boxes;
    std::vector<Vey_Dragon_Role> roles;

    void fields(auto& io) {
        io(result);
        // After a defeat neither list is sent, so empty roles do not mean that nobody dealt
        // damage.
        if (result == victory) io(boxes, roles);
    }
};
