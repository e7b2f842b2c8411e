// The base of the race's two front windows, the sign-up window and the main window, which take each
// other's place when the race's information shows that the step has gone to or from the sign-up. It holds
// the race entrance and the buttons that both have.
#pragma once

#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/view/Countdown.h"

class Vey_PerfectRaceInterface;

/// What the two windows call the buttons that they share.
struct RaceFrontButtons {
    std::string_view rule;
    std::string_view previousRecords;
};

class RaceFrontWindow : public Vey_FunctionMainWnd {
public:
    /// Only the race's entrance.
    bool setDataSource(NSGameFunction::CCFunctionDataSource* source) override;
    ~RaceFrontWindow() override;

protected:
    explicit RaceFrontWindow(RaceFrontButtons buttons);

    /// Null once the entrance has gone.
    Vey_PerfectRaceInterface* race() const;
    void bindShared(LayoutBinder& layout);
    /// Runs the countdown to the end of the step, with the window's own text of what is left.
    void showTimeLeft(Label& label, std::string (*text)(int64_t secondsLeft));
    void stopTimeLeft() { countdown_.stop(); }
    /// Opens the other front window; answers whether it went in.
    static bool open(const Ref<Zan_LayerWindow>& window, std::string_view failure);

private:
    RaceFrontButtons buttons_;
    Weak<Vey_PerfectRaceInterface> race_;
    Countdown countdown_{*this};
};
