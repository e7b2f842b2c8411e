// What the difficulty window and the stage screen of the Hua Rong run share: the record, the ranking panel,
// the way out and the box at the end of the event.
#pragma once

#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/pve/data/Zan_EventData2.h"

Zan_EventData2& huaRongRun();

class HuaRongWindow : public Vey_FunctionMainWnd {
protected:
    HuaRongWindow();

    void bind(LayoutBinder& layout) override;
    /// The floors passed and the lives left.
    void showStanding();

    /// The panel opens when the list arrives.
    void askForRanking();
    bool isRankingOpen() const;

    static void showEndBox(std::string text, std::function<void()> onOk);
    static void goToWorldHub();

    Member<Label> floorsPassed_, lives_;
    /// The event's time is over.
    bool stopped_ = false;

private:
    void showRanking();

    Weak<Zan_LayerWindow> ranking_;
};
