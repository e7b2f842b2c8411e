// The messages about the trainer's talents. A request names a talent by its nature id.
#pragma once

#include "Common/net/Wire.h"
#include "Common/text/ResultText.h"

/// One learned level, and the server time at which its study is complete.
struct TalentProgress {
    int32_t pointID = 0;
    int32_t cooldownTime = 0;
    void fields(auto& io) { io(pointID, cooldownTime); }
};

using TalentGetInfo = EmptyMessage<14601>;
struct TalentGetInfoReply {
    static constexpr MessageId id = 14602;
    std::vector<TalentProgress> points;
    int16_t restPoint = 0;
    int32_t unlockLevel = 0;
    void fields(auto& io) { io(points, restPoint, unlockLevel); }
};

using TalentStudy = ValueMessage<14604, int32_t>;
struct TalentStudyResult {
    static constexpr MessageId id = 14605;
    /// The study before is still running; diamonds would finish it.
    static constexpr uint8_t stillStudying = 4;
    uint8_t result = 0;
    TalentProgress point;
    int32_t needGold = 0;
    int16_t canBuyTimes = 0;
    void fields(auto& io) { io(result, point, needGold, canBuyTimes); }
};

inline constexpr ResultText talentStudyFailures[] = {
    {2, TextId{"20000295"}},
    {3, TextId{"20000296"}},
    {6, TextId{"20000312"}},
};

using TalentUndo = ValueMessage<14606, int32_t>;
using TalentUndoResult = ResultMessage<14607>;

using TalentCooldown = ValueMessage<14608, int32_t>;
using TalentCooldownResult = ResultMessage<14609>;

using TalentRestPointUpdate = ValueMessage<10137, int16_t>;
