// The numbers under which features are registered and opened. Tables and the server use them too.
#pragma once

namespace FunctionType {

// The town.
inline constexpr int tasks = 101;
inline constexpr int emperor = 102;
inline constexpr int compose = 103;
inline constexpr int summonShop = 104;
inline constexpr int monsterList = 105;
inline constexpr int equipmentList = 106;
inline constexpr int mail = 107;
inline constexpr int bag = 108;
inline constexpr int shop = 109;
inline constexpr int feedback = 110;
inline constexpr int vipPacks = 111;
inline constexpr int recharge = 112;
inline constexpr int dailyRewards = 113;
inline constexpr int achievements = 114;
inline constexpr int resolve = 115;
inline constexpr int party = 116;
inline constexpr int enchant = 117;

// The world hub.
inline constexpr int nanMan = 201;
inline constexpr int huLao = 202;
inline constexpr int huaRong = 203;
inline constexpr int championship = 204;
inline constexpr int kingRace = 205;
inline constexpr int match3v3 = 206;
inline constexpr int worldKing = 207;
inline constexpr int stoneWar = 208;

// The command bar.
inline constexpr int home = 301;
inline constexpr int friends = 302;
inline constexpr int campaign = 303;
inline constexpr int adventure = 304;
inline constexpr int activityHub = 305;
inline constexpr int lineUp = 306;

inline constexpr int homeland = 401;
inline constexpr int worldHub = 402;
inline constexpr int unionHall = 403;
/// The union hall's entrances.
inline constexpr int unionWorship = 404, unionWar = 405, unionShop = 406, unionTechnology = 407,
                     unionChapter = 408;

// Activities.
inline constexpr int energyRecovery = 501;
inline constexpr int coinExchange = 502;
/// Not a feature: the level from which the player may talk in the world channel and blow horns.
inline constexpr int worldChat = 503;
inline constexpr int configuredActivities = 504;
inline constexpr int levelMatch = 505;
inline constexpr int dedovodade = 506;
inline constexpr int kingTreasure = 507;
inline constexpr int fireCracker = 508;
inline constexpr int panicBuy = 509;
inline constexpr int monthCard = 510;
inline constexpr int vipShop = 511;
inline constexpr int turnTable = 512;
inline constexpr int growthFund = 520;

inline constexpr int airport = 708;

// Features that the home page opens and the table only restricts, by the rows of their restrictions.
inline constexpr int karos = 703;
inline constexpr int dragon = 704;
inline constexpr int galactica = 707;
inline constexpr int bounty = 714;
inline constexpr int doubleBattle = 715;

/// Buttons of the home page that no table names.
inline constexpr int goldenEgg = 901, magicBook = 902, exchange = 903;

}  // namespace FunctionType
