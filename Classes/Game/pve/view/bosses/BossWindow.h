// What a world boss's screen and its report window share: the record, and giving way to a report that
// arrives.
#pragma once

#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/pve/data/BossEvent.h"
#include "Game/pve/data/Zan_EventData.h"

enum class BossReport { last, current };

class BossWindow : public Vey_FunctionMainWnd {
protected:
    explicit BossWindow(const BossEvent& event);

    Zan_EventData& record() const;
    bool isFighting() const;
    int functionType() const;

    void askForReport(BossReport report) const;
    /// Takes this window's place.
    void showReport(BossReport report);

    const BossEvent& event_;
};
