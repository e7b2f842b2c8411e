// A bounty task of the home's task hall: up to three monsters go after as many targets.
#pragma once

#include "Common/net/Wire.h"
#include "Game/homeland/data/HomeTables.h"
#include "Game/player/data/Zan_RewardData.h"

enum class HomeTaskState : uint8_t {
    none = 0,
    notStarted = 1,
    running = 2,
    /// Shared as a bounty, and waiting for a fighter.
    posted = 3,
    /// A fighter is doing it for its owner.
    taken = 4,
};

struct Vey_HomeTaskData {
    static constexpr size_t slotCount = 3;
    template <class T>
    using Slots = std::array<T, slotCount>;

    /// What requests and both task lists know the task by.
    int32_t taskTemplateID = 0;
    uint8_t taskQuality = 0;
    int32_t taskLevel = 0;
    Slots<uint16_t> targetTypeIDs{};
    /// Of targets, and of the monsters that it takes. Always 1 to 3, whatever the server sent.
    size_t targetNum = 1;
    uint32_t timeoutTimeStamp = 0;
    /// How long it takes, in seconds.
    int32_t finishTime = 0;
    int32_t homeTaskPoint = 0;
    Zan_RewardData reward;
    HomeTaskState state = HomeTaskState::none;
    uint32_t roleID = 0;
    /// The monsters that were sent, which may be another player's; 0 in an empty slot.
    Slots<uint64_t> gerUIDs{};
    Slots<uint16_t> gerTypeIDs{};
    Slots<uint8_t> gerQualities{};
    Slots<int32_t> gerLevels{};
    uint32_t ownerRoleID = 0;
    int32_t taskNameID = 0;
    std::string ownerName;
    /// The fighter's.
    std::string dashouName;
    /// From the table, by quality and name id.
    HomeTaskTexts texts;

    template <class Io>
    void fields(Io& io) {
        io(taskTemplateID, taskQuality, taskLevel);
        const size_t targets = slotList<uint32_t>(io, targetTypeIDs, targetNum);
        if constexpr (Io::reading) targetNum = std::max<size_t>(targets, 1);
        io(timeoutTimeStamp, finishTime, homeTaskPoint, reward, state, roleID);
        const size_t sent = gerUIDs.front() != 0 ? targetNum : 0;
        slotList<uint64_t>(io, gerUIDs, sent);
        slotList<uint32_t>(io, gerTypeIDs, sent);
        slotList<uint8_t>(io, gerQualities, sent);
        slotList<int32_t>(io, gerLevels, sent);
        io(ownerRoleID, taskNameID, ownerName, dashouName);
    }

private:
    /// Slots travel as a list: the first `written` go out, and of those that come in, three are kept, read
    /// straight into their slots. Answers how many slots the list filled.
    template <class Width, class T, class Io>
    static size_t slotList(Io& io, Slots<T>& slots, size_t written) {
        if constexpr (Io::reading) {
            slots = {};
            size_t arrived = 0;
            io(wire::each<Width>([&](Width value) {
                if (arrived < slotCount) slots[arrived] = static_cast<T>(value);
                ++arrived;
            }));
            return std::min(arrived, slotCount);
        } else {
            const size_t count = std::min(written, slotCount);
            std::vector<Width> list(slots.begin(), slots.begin() + static_cast<ptrdiff_t>(count));
            io(list);
            return count;
        }
    }
};
