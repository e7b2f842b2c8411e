// The trainer, for every feature that costs or pays. Each change is pushed to the client at once:
//
//     if (!spend(player, Currency::coins, price)) return GerUpRankResult{.result = 3};
//     grant(player, reward);
#pragma once

#include "Game/player/data/RoleMessages.h"
#include "Game/player/data/RoleTables.h"
#include "Game/player/data/Vey_RewardView.h"
#include "Game/player/data/Zan_RewardData.h"
#include "sandbox/Server.h"

namespace sandbox {

/// Id, name, level, VIP level and the rest. A change made here is not pushed.
RoleRecord& trainer(Player& player);
/// The record as the server sends it: the trainer, with the world king's fights as the battlefield keeps
/// them.
RoleRecord roleRecordOf(Player& player);
const RoleTables& roleTables();
/// The world's highest level, and how far below it the trainers earn more experience.
BattleWorldReply worldLevel();

/// Diamonds are bought and bonus together. Egg points are the golden egg's to keep.
int64_t balance(Player& player, Currency currency);
/// False, and nothing is spent, when the balance does not suffice.
bool spend(Player& player, Currency currency, int64_t amount);
/// As `spend`, for what leaves the purse without the player buying anything, which no event counts.
bool take(Player& player, Currency currency, int64_t amount);
void gain(Player& player, Currency currency, int64_t amount);
/// A negative amount spends; false when the points do not suffice.
bool addHomelandPoints(Player& player, int64_t amount);
/// Bought diamonds, which also raise the VIP level. The total is for the payment's own push to tell.
void recharge(Player& player, int32_t diamonds);

inline constexpr uint16_t teamPkTriesCap = 10;
/// Of energy, explorations, or arena, plunder or 3v3 tries.
bool spendTries(Player& player, kBuyTimesType kind, int count = 1);
void gainTries(Player& player, kBuyTimesType kind, int count);
/// How many of the day's tries of that kind are gone: the cap less what is left.
int triesUsed(Player& player, kBuyTimesType kind);
/// Whether the tries stand at their cap, or above it, where a refill of them is refused.
bool triesAreFull(Player& player, kBuyTimesType kind);

/// With the level-ups that it brings.
void gainExperience(Player& player, uint64_t exp);

/// Currency items go into the wallet, other items into the bag, monsters into the collection.
void grant(Player& player, const RewardTempleteValue& reward);
void grant(Player& player, const RewardValues& rewards);
void grant(Player& player, const Zan_RewardData& reward);
void grant(Player& player, const Vey_RewardView& reward);

}  // namespace sandbox
