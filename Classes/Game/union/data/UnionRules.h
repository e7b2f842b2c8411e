// The rules of the union's windows that need no screen: the orders of the member and request lists, what a
// member may do to another, and how long ago someone was online.
#pragma once

#include "Game/union/data/UnionRecords.h"

enum class SortOrder { up, down };

/// Online first, then the latest to leave; ties by level and fight power, the highest first. `down` is the
/// exact reverse.
void sortByTime(std::vector<Vey_FamilyMember>& members, SortOrder order);
void sortByTime(std::vector<Vey_FamilyReuest>& requests, SortOrder order);
/// The highest level first, then the highest fight power.
void sortByLevel(std::vector<Vey_FamilyMember>& members, SortOrder order);
void sortByLevel(std::vector<Vey_FamilyReuest>& requests, SortOrder order);
/// The leader, the seconds in command, the others; each group by level and fight power.
void sortByTitle(std::vector<Vey_FamilyMember>& members, SortOrder order);
/// Another union's members: the highest fight power first, then the highest level.
void sortByFightPower(std::vector<Vey_FamilyMember>& members);

/// "3小时前在线", by the server's clock.
std::string offlineText(uint32_t offlineTime, uint32_t now);

struct UnionRights {
    bool changeOwner = false;
    bool delMember = false;
    bool changePower = false;
};

/// Whether the player's row of the members may open the management pop-up for the row.
bool mayManage(const Vey_FamilyMember& row, const Vey_FamilyMember& own, const UnionRights& rights);

/// What the management pop-up lets the player do to the target, by the player's title.
struct ManagementButtons {
    bool changeOwner = false;
    bool changeTitle = false;
    bool kick = false;
    /// The title button dismisses a second in command, or appoints one.
    bool dismisses = false;
};
ManagementButtons managementButtons(const Vey_FamilyMember* own, const Vey_FamilyMember* target,
                                    const UnionRights& rights);

/// The text of a title: "会长" and the like.
std::string titleText(UnionTitle title);

/// The notice is cut to so many characters, the slogan to so many bytes, counted as the server counts them:
/// 1 for each UTF-16 unit below U+0080, 2 below U+0800 and 3 otherwise.
struct UnionTextLimit {
    size_t limit;
    bool bytes;
};
/// The longest run of whole characters within the limit.
std::string cutToLimit(std::string_view text, UnionTextLimit limit);
/// What goes to the server: without line feeds, which end the typing, with forbidden words masked, and cut to
/// the limit, whichever way the text came into the field.
std::string unionTextToSend(std::string text, UnionTextLimit limit);

/// The rich text of a log entry: its kind's template with the date and the names in. Empty for a kind that
/// the table lacks or that the client does not know how to fill. Names are shown as typed, never as markup.
std::string unionLogLine(const Vey_FamilyLogDtl& entry, const std::string* pattern, const std::string& date);

/// The claim button and the challenge of a worship task, by its kind (the condition type, 800 to 803).
struct WorshipTaskButtons {
    bool claimShown = false;
    bool claimEnabled = false;
    bool challengeShown = false;
};
/// Null for a kind that is none of the four: the buttons stay as they were.
std::optional<WorshipTaskButtons> worshipTaskButtons(uint16_t kind, uint8_t status, uint64_t progress,
                                                     uint64_t target);
