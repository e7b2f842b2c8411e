// The battlefield's smaller windows: the sign-up, the dialog that buys fights, and the odd-or-even guess.
#pragma once

#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/view/Countdown.h"

class Vey_WorldKingInterface;
struct Vey_WorldKingSignInfo;
struct Vey_WorldKingGuessInfo;

/// Opened instead of the main window while the player is not signed up.
class Vey_LayerWorldKingJoin : public Vey_FunctionMainWnd {
public:
    Vey_LayerWorldKingJoin();
    ~Vey_LayerWorldKingJoin() override;

    bool setDataSource(NSGameFunction::CCFunctionDataSource* source) override;
    bool initWindow();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onSignClicked();

    /// The entrance goes with a logout, before the windows.
    Weak<Vey_WorldKingInterface> source_;
    Countdown signEnd_{*this};
    Member<Label> timeTitle_, time_, signed_, vipLimit_, levelLimit_;
    Member<Button> sign_;
};

/// 1, 5 or 10 fights for diamonds.
class Vey_LayerWorldKingBuyTimes : public Zan_LayerWindow {
public:
    Vey_LayerWorldKingBuyTimes();

    /// Marks the choice 0, 1 or 2.
    void choosed(int index);
    int getCount() const { return count_; }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onConfirmClicked();

    int count_ = 0;
    std::array<Member<MenuItem>, 3> choices_;
    Member<Node> menu_, ok_, cancel_;
    Member<Label> price_;
};

/// Three stakes on each side; one guess a battlefield.
class Vey_LayerWorldKingGuess : public Vey_FunctionMainWnd {
public:
    Vey_LayerWorldKingGuess();
    ~Vey_LayerWorldKingGuess() override;

    bool setDataSource(NSGameFunction::CCFunctionDataSource* source) override;
    bool initWindow();
    /// Sends the guess; false when it is refused before asking.
    bool confirmGuess(uint32_t coins, uint8_t side);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void disableAll();

    /// The entrance goes with a logout, before the windows.
    Weak<Vey_WorldKingInterface> source_;
    uint32_t pendingCoins_ = 0;
    uint8_t pendingSide_ = 0;
    Member<Node> title_, frame_;
    Member<ProgressTimer> oddBar_, evenBar_;
    Member<Label> oddCount_, evenCount_;
    std::array<Member<MenuItem>, 6> buttons_;
    std::array<Member<Label>, 6> amounts_;
};
