/*
 * Decides from level and VIP level which battle speeds, short numbers and skipping a player gets,
 * and keeps the chosen settings under keys made from the role id, so each role has its own.
 */
#include "Game/battle/data/BattleOptions.h"

#include "Common/text/Format.h"
#include "Game/player/data/StoredSettings.h"
#include "Game/player/data/Zan_RoleData.h"
#include "engine/platform/Settings.h"

namespace {

constexpr int fastestSpeed = 3;

/// Either the level or the VIP level opens a privilege.
constexpr TrainerStanding forDoubleSpeed{25, 3};
constexpr TrainerStanding forTripleSpeed{60, 6};
constexpr TrainerStanding forSkipping{15, 2};
constexpr int vipLevelForShortNumbers = 6;

bool reaches(TrainerStanding trainer, TrainerStanding needed) {
    return trainer.level >= needed.level || trainer.vipLevel >= needed.vipLevel;
}

uint32_t roleId() {
    return Zan_RoleData::getInstance()->getUID();
}

}  // namespace

TrainerStanding TrainerStanding::ofPlayer() {
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    return {role->getLevel(), role->getVipLevel()};
}

int TrainerStanding::topSpeed() const {
    return reaches(*this, forTripleSpeed) ? fastestSpeed : 2;
}

int TrainerStanding::topSpeedInGroupMatch() const {
    // Level 24 with VIP 2 stays at 1; level 30 gets 2; level 60 or VIP 6 gets 3.
    return reaches(*this, forDoubleSpeed) ? topSpeed() : 1;
}

bool TrainerStanding::mayShortenNumbers() const {
    return vipLevel >= vipLevelForShortNumbers;
}

std::string_view TrainerStanding::skipRefusal(const BattleSetup& battle) const {
    const bool wonBefore = battle.reward && battle.reward->callerValue > 0;
    // Checked before the level, so even a high VIP cannot skip a campaign fight without an earlier
    // win.
    if (battle.fight.fightKind == FightKind::campaign && !wonBefore)
        return "训练师，当前战况不明，不能跳过战斗。";
    return reaches(*this, forSkipping) ? "" : "训练师15级或VIP2级以上才可以跳过战斗！";
}

int storedBattleSpeed() {
    // A stored 0 becomes 1 and a stored 7 becomes 3.
    return std::clamp(engine::settings().getInt(SettingKey::battleSpeed(roleId())), 1, fastestSpeed);
}

void storeBattleSpeed(int speed) {
    engine::settings().setInt(SettingKey::battleSpeed(roleId()), speed);
}

bool showsShortNumbers() {
    return engine::settings().getBool(SettingKey::changeNumber(roleId()));
}

void storeShortNumbers(bool shortened) {
    engine::settings().setBool(SettingKey::changeNumber(roleId()), shortened);
}

std::string battleNumberText(int64_t value, bool shortened) {
    constexpr int64_t thousand = 1000;
    constexpr int64_t longestInFull = 9999;
    if (!shortened || (value <= longestInFull && value >= -longestInFull))
        return format(value > 0 ? "+%lld" : "%lld", value);
    // Rounds to the nearest thousand, halves away from zero: 12499 gives 12 + 0, 12500 gives 12 +
    // 1, and -12500 gives -12 - 1, as the remainder keeps the sign.
    const int64_t thousands = value / thousand + value % thousand / (thousand / 2);
    return format(value > 0 ? "+%lldk" : "%lldk", thousands);
}
