// A fight as the server decided it. Replies embed the record in their field lists: `io(result, fight)`.
#pragma once

#include <functional>
#include <string>

#include "Common/net/Wire.h"

struct Zan_Action;

/// Selects the window that shows the result.
enum class FightKind {
    none = 0,
    /// Also explore encounters.
    campaign = 1,
    arena = 2,
    huLao = 4,
    nanMan = 5,
    huaRong = 6,
    replay = 7,
    worldKing = 8,
    worldKingReplay = 9,
    worldKingOwnReplay = 10,
    /// The matches of several fights, whose scenes finish on their own.
    group = 11,
    unionWorship = 12,
    unionWar = 13,
    stoneWar = 14,
    freePvp = 15,
    /// Karos, Galactica and the bounty dungeons.
    winOrLose = 16,
    unionChapter = 17,
    /// Dragon and Twins.
    raidBoss = 18,
    homeland = 19,
    doubleBattle = 20,
    doubleBattleReplay = 21,
};

/// A monster or a trainer of either side.
struct p_fighter {
    struct Awakening {
        uint32_t attribute = 0;
        void fields(auto& io) { io(attribute, wire::Unused{6}); }
    };

    uint64_t fighterId = 0;
    /// 0 for a trainer.
    uint16_t typeID = 0;
    /// 1 to 7 on the own side, -1 to -7 on the enemy's.
    int8_t position = 0;
    int64_t hp = 0;
    int64_t hpMax = 0;
    /// The protective bar; a maximum of 0 means there is none.
    int64_t proHp = 0;
    int64_t proHpMax = 0;
    int32_t sp = 0;
    int32_t spMax = 0;
    uint8_t rank = 0;
    /// The stone glow: 0 none to 3 large.
    uint8_t effectType = 0;
    std::map<uint8_t, Awakening> awakeSlots;

    bool isTrainer() const { return typeID == 0; }
    // A trainer's record gives some fields another meaning; its `sp` counts anger points, 0 to 4.
    uint32_t trainerElement() const { return static_cast<uint32_t>(fighterId); }
    uint32_t trainerImage() const { return static_cast<uint32_t>(fighterId >> 32); }
    int32_t trainerSkin() const { return static_cast<int32_t>(hpMax); }

    void fields(auto& io) {
        io(fighterId, typeID, position, hp, hpMax, proHp, proHpMax);
        io(wire::as<int16_t>(sp), wire::as<int16_t>(spMax), rank, effectType, awakeSlots);
    }
};

/// The bits of `p_action::flags`.
struct ActionFlag {
    enum : uint16_t {
        /// The actor shows a talent effect instead of the action.
        talent = 0x02,
        playsAction8 = 0x04,
        playsAction7 = 0x08,
        dies = 0x10,
        stunned = 0x20,
        critical = 0x40,
        /// The actor is the trainer of its side.
        trainer = 0x80,
    };
};

/// One step of the playback. The changes are the actor's own: a blow is one action of the attacker and
/// one of each victim.
struct p_action {
    static constexpr size_t maxTargets = 7;

    int8_t actor = 0;
    uint16_t actionID = 0;
    std::vector<int8_t> targets;
    int8_t spDelta = 0;
    int64_t hpDelta = 0;
    int64_t proHpDelta = 0;
    uint16_t flags = 0;

    /// Null when the action table lacks the id; such an action is passed over.
    const Zan_Action* action() const;
    bool has(uint16_t flag) const { return (flags & flag) != 0; }

    void fields(auto& io) {
        io(actor, actionID, wire::counted<int16_t>(targets), spDelta, hpDelta, proHpDelta, flags);
        if (io.reading) dropSurplusTargets();
    }

private:
    void dropSurplusTargets();
};

struct sc_fight {
    static constexpr size_t flagCount = 6;

    /// The enemy's trainer, the own trainer, then the monsters.
    std::vector<p_fighter> fighters;
    /// In the order of playback, which is the reverse of the wire's.
    std::vector<p_action> actions;
    int8_t result = 0;

    // The feature that received the record sets the rest.

    /// A '1' marks the enemy in that slot as a boss.
    std::string flags = std::string(flagCount, '0');
    FightKind fightKind = FightKind::none;
    /// Asks for this fight again. Pass it through `guarded`: the scene can outlive the asker.
    std::function<void()> replayHandler;

    bool won() const { return result == 1; }
    bool isBoss(int enemySlot) const;

    void fields(auto& io) {
        if (io.reading) {
            io(fighters, actions, result);
            arrangeForPlayback();
        } else {
            std::vector<p_action> lastFirst(actions.rbegin(), actions.rend());
            io(fighters, lastFirst, result);
        }
    }

private:
    void arrangeForPlayback();
};
