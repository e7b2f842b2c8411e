// The world king's rules, without a screen: whom the fighter list names as the player, what the stage reply
// does, the texts of fights and records, and the odds of the guess.
#pragma once

#include <optional>

#include "Common/Engine.h"
#include "Game/pvp/worldking/data/WorldKingMessages.h"

/// The six fighter cells of the main window.
inline constexpr size_t worldKingFighterCells = 6;

/// Takes a fighter list into the state. The player's own entry (his role on the current server) gives his
/// rank and protection; without it both stay. Only the first six are kept, as many as the window shows.
void adoptFighters(Vey_WorldKingInfo& info, WorldKingFighters fighters, uint32_t ownRoleID, int ownServerID);

/// What a stage reply asks of the finals.
enum class FinalsStep { none, start, clear };
FinalsStep applyStage(Vey_WorldKingInfo& info, int8_t stage);

/// Over the six stake slots; fewer amounts leave the rest as they were, and more are read and dropped.
void adoptStakes(std::array<uint32_t, 6>& slots, const std::vector<uint32_t>& stakes);

/// The text id of a refused fight.
std::string fightFailureTextId(uint8_t result);

/// The digits of the streak that a won fight reached, each with its x: the last at 0 and each earlier one a
/// digit further left. None for a streak of 1 or less, which plays no animation.
std::vector<std::pair<char, float>> streakDigits(int streak, float digitWidth);

/// The strength bar's colour for the remaining percent.
Color strengthColor(int hpPercent);

/// "我的排名:%d", or that the player is not ranked.
std::string ownPlaceText(int place);

/// The share of each side in percent; both 0 before anyone has guessed.
std::pair<float, float> guessShares(uint32_t odd, uint32_t even);

/// Which of the six stake buttons may be tapped: all before a guess, only the one guessed after it, none
/// while the battlefield is closed.
std::array<bool, 6> guessButtons(uint32_t guessCoin, bool guessType, const std::array<uint32_t, 6>& stakes,
                                 int8_t stage);

/// The description template of an own record.
int ownRecordTemplate(const Vey_WorldKingRecordData& record);

/// The template and arguments of a battlefield record. None without a coin entry 20007.
struct BattlefieldRecordText {
    int templateID = 0;
    std::vector<std::string> names;
    int streak = 0;
    std::string title;
    std::optional<uint32_t> amount;
};
std::optional<BattlefieldRecordText> battlefieldRecordText(const Vey_WorldKingRecord2Data& record);

/// The rich text of a record, from its template; names stay plain text. Empty without a template.
std::string recordRichText(const Vey_WorldKingRecordData& record);
std::string recordRichText(const Vey_WorldKingRecord2Data& record);

/// How long ago a fight was: days, or today, or yesterday.
std::string recordTimeText(uint32_t time, uint32_t now);

/// The names of a replay, the winner's side first as the battle scene shows them.
std::pair<std::string, std::string> replayNames(const Vey_WorldKingRecordData& record,
                                                const std::string& ownName);
std::pair<std::string, std::string> replayNames(const Vey_WorldKingRecord2Data& record);
