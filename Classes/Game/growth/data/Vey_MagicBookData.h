// One book of the magic book with its monsters: what the table says, and how far the player is.
#pragma once

#include <array>
#include <map>

#include "Common/xml/Zan_XmlNode.h"
#include "Game/player/data/RewardTempleteValue.h"

/// The state of a book or an entry whose reward has been claimed.
inline constexpr int8_t magicBookClaimed = 9;

/// The frame names of a reward's chest: before it is earned, when it can be claimed, and afterwards.
struct MagicBookChest {
    std::string close;
    std::string open;
    std::string empty;

    void init(const Zan_XmlNode& node) { node.read("close", close).read("open", open).read("empty", empty); }
};

struct Vey_MagicBookGerAttribute {
    /// An item attribute kind.
    int32_t attbuteType = 0;
    int64_t attbuteNum = 0;

    void init(const Zan_XmlNode& node);
};

/// An entry: a kind of monster, whose three forms are filled in their order by feeding one of each.
struct Vey_MagicBookGerData {
    static constexpr int formCount = 3;

    uint16_t gerType = 0;
    /// Its place in the book, from 1.
    int8_t orderID = 0;
    MagicBookChest chest;
    /// What each form grants once it is filled.
    std::array<std::vector<Vey_MagicBookGerAttribute>, formCount> shapeAttributes;
    RewardValues rewardArray;

    /// How many forms are filled, or `magicBookClaimed`.
    int8_t state = 0;
    /// The monster that the player has picked for the next form, or 0.
    uint64_t toEatGerID = 0;

    /// The rank that a monster must have to fill the form (0 to 2).
    static constexpr int rankOfForm(int form) { return 10 * form; }
    bool canFeed(int form, bool bookOpen) const {
        return state == form && form < formCount && (form > 0 || bookOpen);
    }
    /// None in a state that the client does not know.
    int formsCollected() const {
        return isClaimed() ? formCount : state >= 0 && state <= formCount ? state : 0;
    }
    bool isClaimable() const { return state == formCount; }
    bool isClaimed() const { return state == magicBookClaimed; }

    void init(const Zan_XmlNode& node);
};

struct Vey_MagicBookData {
    static constexpr int8_t fullProcess = 100;

    /// The book's id, which is also its place in the table, from 1.
    int16_t type = 0;
    std::string name;
    MagicBookChest chest;
    std::vector<Vey_MagicBookGerData> entries;
    RewardValues rewardArray;

    /// The trainer level at which it opens.
    int32_t level = 30;
    int8_t state = 0;
    /// In per cent.
    int8_t process = 0;
    /// The totals that it grants now, by attribute kind.
    std::map<int16_t, int64_t> att;

    // How things stood when the book window last looked, so that it can play what has changed.
    int8_t lastProcess = 0;
    int32_t lastRoleLevel = 0;
    bool preUnlock = false;

    int64_t getAttriNum(int16_t kind) const;
    bool isComplete() const { return process >= fullProcess; }
    bool isClaimed() const { return state == magicBookClaimed; }
    /// From a digit for each entry. Entries beyond the text stay as they are.
    void setEntryStates(std::string_view digits);

    void init(const Zan_XmlNode& node);
};

struct MagicBookTable {
    /// The sheet that holds the chests.
    std::string resFile;
    std::vector<Vey_MagicBookData> books;

    static MagicBookTable load();
};
