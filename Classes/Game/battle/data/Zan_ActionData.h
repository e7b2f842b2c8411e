// The action table: what a fighter shows for each action id of a fight record.
#pragma once

#include <map>
#include <optional>

#include "Common/Singleton.h"
#include "Common/xml/Zan_XmlNode.h"

/// The actions that the playback itself knows.
struct ActionId {
    enum : uint16_t {
        /// Shows no hit-point numbers.
        plainAttack = 1,
        death = 4,
        endStun = 5,
        stun = 6,
        // Played for the flags of these names.
        action7 = 7,
        action8 = 8,
        revival = 9,
        turnMarker = 10,
        /// In a double battle: the monster that waits at the actor's position takes its slot.
        enter = 16,
        talentHp = 101,
        talentSpiritLoss = 103,
        talentEffect = 107,
        talentSpiritGain = 113,
    };
};

enum class EffectPlacement {
    atActor = 0,
    /// One for each target, flying from the actor.
    towardTargets = 1,
    atTargets = 2,
    opposingCentre = 3,
    ownCentre = 4,
};

struct ActionEffect {
    /// A layout under "ccbfiles/", with its extension; empty for none.
    std::string effectName;
    float effectStartTime = 0;
    /// How long it moves.
    float effectTime = 0;
    EffectPlacement effectType = EffectPlacement::atActor;
    std::string sound;
    /// Turned half round when the actor is an enemy.
    bool flipType = false;
    /// Turned toward where it moves.
    bool actionturnmove = false;

    void init(const Zan_XmlNode& node);
};

/// The scene of a special attack, which holds the battle while it shows.
struct ActionCutIn {
    std::string effectName;
    float effectTime = 0;
    /// The chance that it shows, in per cent.
    int ccbirate = 0;
    std::string sound;

    void init(const Zan_XmlNode& node);
};

enum class LastingEffect { starts = 1, ends = 2 };
enum class PictureChange { afterEffect = 1, backAtStart = -1 };

struct Zan_Action {
    uint16_t actionID = 0;
    /// The figure's timeline, and the one for an enemy if that differs.
    std::string actionName;
    std::string actionFlipName;
    /// The row and column of the delay table.
    int actionType = 0;
    // The playback uses none of these four: its pauses are the delay table's, and figures keep their slots.
    float actionTime = 0;
    float delayTime = 0;
    float moveTime = 0;
    int8_t moveType = 0;
    LastingEffect isContinue{};
    PictureChange isToChange{};
    /// The action whose lasting effect this one ends.
    int delActionID = 0;
    std::vector<ActionEffect> effects;
    std::optional<ActionCutIn> cutIn;

    void init(const Zan_XmlNode& node);
};

class Zan_ActionData : public Singleton<Zan_ActionData> {
public:
    Zan_ActionData();

    /// Null, and logged, when there is no such action.
    const Zan_Action* getActionByID(uint16_t id) const;
    /// From each action that ends a lasting effect to the one that starts it.
    const std::map<uint16_t, int>& getContinueList() const { return continueList_; }

private:
    std::map<uint16_t, Zan_Action> actions_;
    std::map<uint16_t, int> continueList_;
};
