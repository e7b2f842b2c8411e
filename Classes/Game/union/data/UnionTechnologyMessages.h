// The messages of the union's technologies, which the members raise by donating.
#pragma once

#include "Game/union/data/UnionTechnologyTables.h"

/// A technology that the union holds.
struct p_familyTekDtl {
    uint32_t tekID = 0;
    int16_t tekLevel = 0;
    /// The page.
    uint8_t tekType = 0;
    /// What has been donated toward the next level.
    p_reward_info2 wallet;

    /// With nothing donated yet.
    static p_familyTekDtl begin(const Technology& row, int16_t level) {
        p_familyTekDtl technology{row.techid, level, row.techtype};
        technology.wallet.setInfo(row.materials);
        return technology;
    }

    void fields(auto& io) { io(tekID, tekLevel, tekType, wallet, wire::Unused{1}); }
};

using FamilyTekInfo = EmptyMessage<14201>;
using FamilyTekInfoReply = ValueMessage<14202, std::vector<p_familyTekDtl>>;

struct FamilyTekDonation {
    uint32_t materialID = 0;
    int32_t amount = 0;
    uint32_t tekID = 0;
    /// The id without the technology's number.
    uint16_t tekStep = 0;
    void fields(auto& io) { io(materialID, amount, tekID, tekStep); }
};

struct FamilyTekDonate {
    static constexpr MessageId id = 14214;
    enum Kind : uint8_t { coins = 1, diamonds = 2, reputation = 3, item = 4, monster = 5 };
    Kind kind = item;
    FamilyTekDonation donation;
    void fields(auto& io) { io(kind, donation); }
};

struct FamilyTekDonateResult {
    static constexpr MessageId id = 14215;
    enum : uint8_t { donated = 1, donatedSilently = 11 };
    uint8_t result = 0;
    FamilyTekDonation donation;
    p_reward_info2 wallet;

    bool succeeded() const { return result == donated || result == donatedSilently; }
    void fields(auto& io) {
        io(result);
        if (succeeded()) io(donation, wallet);
    }
};

struct FamilyTekLevelUp {
    static constexpr MessageId id = 14205;
    uint8_t result = 1;
    /// That of the new level.
    uint32_t tekID = 0;
    int16_t tekLevel = 0;
    void fields(auto& io) { io(result, tekID, tekLevel); }
};

/// The union itself has reached this level.
using FamilyLevelUp = ValueMessage<14216, uint16_t>;
