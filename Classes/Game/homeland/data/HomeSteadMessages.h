// The homestead's messages. A refusal comes as HomeSteadError in place of the reply.
#pragma once

#include "Game/homeland/data/Vey_HomeSteadData.h"
#include "Game/player/data/HomeSteadFriendPushes.h"
#include "Game/player/data/Vey_RewardView.h"

using HomeSteadError = ResultMessage<20204>;

/// A request of the homestead, answered by the reply of its id plus one or, when it is refused, by
/// HomeSteadError.
template <class Request>
using HomeSteadRequest = AnsweredBy<Request, static_cast<MessageId>(Request::id + 1), HomeSteadError::id>;

/// Empty for a code that has no text.
std::string getHomeSteadError(uint8_t code);

// Looking.

using HomeSteadGetInfo = HomeSteadRequest<EmptyMessage<20205>>;
using HomeSteadInfoReply = RecordMessage<20206, Vey_HomeSteadData>;

/// By role id.
using HomeSteadGetFriendInfo = HomeSteadRequest<ValueMessage<20207, uint32_t>>;
using HomeSteadFriendInfoReply = RecordMessage<20208, Vey_HomeSteadFriendData>;

// Working the field. A single value is the machine's number.

using HomeSteadUnlockMachine = HomeSteadRequest<ValueMessage<20209, uint8_t>>;
using HomeSteadUnlockMachineReply = RecordMessage<20210, Vey_HomeSteadMachine>;

using HomeSteadUprootSeed = HomeSteadRequest<ValueMessage<20211, uint8_t>>;
using HomeSteadUprootSeedReply = ValueMessage<20212, uint8_t>;

using HomeSteadHarvest = HomeSteadRequest<ValueMessage<20213, uint8_t>>;

struct HomeSteadHarvestReply {
    static constexpr MessageId id = 20214;
    Vey_HomeSteadMachine machine;
    TypedReward reward;
    void fields(auto& io) { io(machine, reward); }
};

struct HomeSteadSeeding {
    static constexpr MessageId id = 20215;
    static constexpr MessageId answers[] = {20216, HomeSteadError::id};
    uint8_t number = 0;
    uint16_t seedTypeID = 0;
    void fields(auto& io) { io(number, seedTypeID); }
};

using HomeSteadSeedingReply = RecordMessage<20216, Vey_HomeSteadMachine>;
using HomeSteadUpdateMachine = RecordMessage<20217, Vey_HomeSteadMachine>;

// The pet.

/// The new pet's id, or 0 for none.
using HomeSteadChangeGer = HomeSteadRequest<ValueMessage<20218, uint64_t>>;
using HomeSteadChangeGerReply = ValueMessage<20219, uint64_t>;

/// By the friend's role id.
using HomeSteadMating = HomeSteadRequest<ValueMessage<20220, uint32_t>>;

struct HomeSteadMatingReply {
    static constexpr MessageId id = 20221;
    /// The player's own; the rest is the friend's.
    uint8_t matingTimes = 0;
    Vey_RewardView reward;
    uint32_t roleID = 0;
    uint32_t matingCoolSecond = 0;
    uint8_t matingAdd = 0;
    void fields(auto& io) { io(matingTimes, reward, roleID, matingCoolSecond, matingAdd); }
};

struct HomeSteadMatedByFriend {
    static constexpr MessageId id = 20222;
    Vey_HomeSteadLog log;
    uint32_t matingCoolSecond = 0;
    uint8_t matingAdd = 0;
    void fields(auto& io) { io(log, matingCoolSecond, matingAdd); }
};

// Energy. The reply and the push carry the energy and the stop time in opposite orders.

struct HomeSteadAddEnergy {
    static constexpr MessageId id = 20223;
    static constexpr MessageId answers[] = {20224, HomeSteadError::id};
    uint32_t roleID = 0;
    uint8_t number = 0;
    void fields(auto& io) { io(roleID, number); }
};

struct HomeSteadAddEnergyReply {
    static constexpr MessageId id = 20224;
    uint32_t roleID = 0;
    uint8_t number = 0;
    /// The player's own.
    uint8_t energyTimes = 0;
    uint32_t addEnergy = 0;
    uint32_t addEnergyStopTime = 0;
    Vey_RewardView reward;
    void fields(auto& io) { io(roleID, number, energyTimes, addEnergy, addEnergyStopTime, reward); }
};

struct HomeSteadEnergyFromFriend {
    static constexpr MessageId id = 20225;
    uint8_t number = 0;
    Vey_HomeSteadLog log;
    uint32_t addEnergyStopTime = 0;
    uint32_t addEnergy = 0;
    void fields(auto& io) { io(number, log, addEnergyStopTime, addEnergy); }
};

// The record book.

using HomeSteadGetLog = HomeSteadRequest<EmptyMessage<20226>>;
using HomeSteadLogReply = ValueMessage<20227, std::vector<Vey_HomeSteadLog>>;

/// By role id.
using HomeSteadGetFriendLog = HomeSteadRequest<ValueMessage<20228, uint32_t>>;

struct HomeSteadFriendLogReply {
    static constexpr MessageId id = 20229;
    uint32_t roleID = 0;
    std::vector<Vey_HomeSteadLog> logs;
    void fields(auto& io) { io(roleID, logs); }
};

// Composing.

struct HomeSteadCompose {
    static constexpr MessageId id = 20233;
    static constexpr MessageId answers[] = {20234, HomeSteadError::id};
    uint16_t costTypeID = 0;
    uint16_t count = 0;
    void fields(auto& io) { io(costTypeID, count); }
};

/// 0 is success.
using HomeSteadComposeResult = ResultMessage<20234>;

using HomeSteadComposeList = HomeSteadRequest<EmptyMessage<20235>>;
using HomeSteadComposeListReply = ValueMessage<20236, std::vector<Vey_HomeSteadComposeData>>;
