/*
 * Holds the table of the sandbox's features and runs each one once on the server it is given.
 * Feature is a function type, so a line such as "Feature serveGuide;" declares a function and not
 * a variable. A new feature needs two entries here: the declaration, and a place in the array,
 * which alone decides whether and when it is called. Server is used only by reference, so the
 * forward declaration in Features.h is enough.
 */
#include "sandbox/Features.h"

namespace sandbox {

using Feature = void(Server&);

// Each is defined in a file of its own under sandbox/<area>/.

// login
Feature serveAccounts;
// The definition must be in namespace sandbox, take a Server& and return void. A definition with
// another parameter type is a different overload, and the array's entry then fails to link.
Feature serveGameLogin;
Feature serveHeartbeat;
Feature serveNotices;
Feature serveUpdates;
Feature serveRoleCreation;

// ui
Feature serveGuide;

// player
Feature serveTrainer;
Feature servePurchases;
Feature serveLineup;
Feature serveTalents;
Feature serveBroadcasts;
// Stands before serveTalents and serveBroadcasts in the array, though it is declared after them.
// The order of these declarations has no effect, so take the order of calls from the array alone.
Feature serveSwings;
Feature serveProfile;

// battle

// monsters
Feature serveMonsters;
Feature serveMonsterGrowth;
Feature serveAwakening;
Feature serveHandbook;

// items
Feature serveBag, serveWearing, serveItemGrowth, serveItemTrade, serveResolving, serveRewardBar;

// growth
Feature serveCompose;
Feature serveMirror;
Feature serveRestore;
Feature serveSkins;
Feature serveSpecialization;
Feature serveMagicBook;

// pve
Feature serveStageLuck;
Feature serveCampaign;
Feature serveAdventure;
Feature serveBounty;
Feature serveWorldBosses;
Feature serveHuaRong;

// pvp
Feature serveArena;
Feature serveDoubleBattle;
Feature serveTeamPk;
Feature serveStoneWar;
Feature serveRace;
Feature serveAlienFinals;
Feature serveWorldKing;
Feature serveParty;
Feature serveTeamDetails;

// raids
Feature serveRaids;
Feature serveDragonWar;
Feature serveTwinsWar;
Feature serveGalacticaWar;
Feature serveKarosWar;

// union
Feature serveUnion;
Feature serveUnionChapters;
Feature serveUnionTechnology;
Feature serveUnionWar;
Feature serveUnionWorship;

// social
Feature serveSharing;
Feature serveFriends;
Feature serveChat;
Feature serveMail;
Feature serveFeedback;
Feature serveInvitations;

// events
Feature serveActivities;
Feature serveDailyGifts;
Feature serveTasks;
Feature serveTreasureHunt;
Feature serveTurnTable;
Feature serveGiftMoney;
Feature serveGrowthFund;
Feature serveLevelMatch;
Feature serveCardEvent;
Feature serveFireCracker;

// shop
Feature serveShops;
Feature serveSummons;
Feature serveGoldenEgg;
Feature serveDiscounts;
Feature servePayments;
Feature serveMonthCards;
Feature serveVipShop;

// homeland
Feature serveHomeStead;
Feature serveHome;

// In this order their `onLogin` actions run.
// clang-format off
constexpr Feature* features[] = {
    // login
    serveAccounts,
    serveGameLogin,
    serveHeartbeat,
    serveNotices,
    serveUpdates,
    serveRoleCreation,

    // ui
    serveGuide,

    // player
    serveTrainer,
    servePurchases,
    serveLineup,
    serveSwings,
    serveTalents,
    serveBroadcasts,
    serveProfile,

    // battle

    // monsters
    serveMonsters,
    serveMonsterGrowth,
    serveAwakening,
    serveHandbook,

    // items
    serveBag,
    serveWearing,
    serveItemGrowth,
    serveItemTrade,
    serveResolving,
    serveRewardBar,

    // growth
    serveCompose,
    serveMirror,
    serveRestore,
    serveSkins,
    serveSpecialization,
    serveMagicBook,

    // pve
    serveStageLuck,
    serveCampaign,
    serveAdventure,
    serveBounty,
    serveWorldBosses,
    serveHuaRong,

    // pvp
    serveArena,
    serveDoubleBattle,
    serveTeamPk,
    serveStoneWar,
    serveRace,
    serveAlienFinals,
    serveWorldKing,
    serveParty,
    serveTeamDetails,

    // raids
    serveRaids,
    serveDragonWar,
    serveTwinsWar,
    serveGalacticaWar,
    serveKarosWar,

    // union
    serveUnion,
    serveUnionChapters,
    serveUnionTechnology,
    serveUnionWar,
    serveUnionWorship,

    // social
    serveSharing,
    serveFriends,
    serveChat,
    serveMail,
    serveFeedback,
    serveInvitations,

    // events
    serveActivities,
    serveDailyGifts,
    serveTasks,
    serveTreasureHunt,
    serveTurnTable,
    serveGiftMoney,
    serveGrowthFund,
    serveLevelMatch,
    serveCardEvent,
    serveFireCracker,

    // shop
    serveShops,
    serveSummons,
    serveGoldenEgg,
    serveDiscounts,
    servePayments,
    serveMonthCards,
    serveVipShop,

    // homeland
    serveHomeStead,
    serveHome,
};
// clang-format on

void serveAllFeatures(Server& server) {
    // The calls run one after another on the caller's thread, from serveAccounts to serveHome, so
    // a feature can build on what the entries above it have set up in the server, but not on those
    // below. Moving an entry changes this order as well as that of the logins.
    for (Feature* serve : features) serve(server);
}

}  // namespace sandbox
