// Where the player gets ready for a raid's next war: the battles left and their purchase, the aircraft, the
// party, and joining or leaving the queue. It shows whether the party waits in the queue or sits in a match
// room. The raids' windows are this one and what each adds: the boss raids their difficulties and reward
// boxes, Twins its bosses and the trainer's nature, Karos its season and ranking, the camp raids the
// honour shop.
#pragma once

#include "Game/raids/data/RaidRecords.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class RaidManager;
struct RaidScreens;
struct RaidSignResult;
class Vey_LayerPlaneUpdate;

class RaidSignWindow : public Zan_LayerWindow {
public:
    void onEnter() override;
    void onExit() override;

    void onJoinClick();
    void onAddClick();

protected:
    explicit RaidSignWindow(RaidKind kind);

    RaidManager& raid() const;
    const RaidScreens& screens() const { return screens_; }
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    /// Shows the queue or the room, as the manager's flags have it.
    void showStage();
    void showBattles();
    /// After the base has set up its part.
    void finishBuilding();

    /// What the raid asks before it signs up; true when it may go on.
    virtual bool readyToSign() { return true; }
    virtual void goSign();
    virtual void onSignReply(const RaidSignResult& reply);
    /// After leaving the queue.
    virtual void onLeftQueue() {}
    virtual void onRewardClicked() {}
    /// The box of the last war's rewards, or a ranking, that lies over the window.
    static constexpr int rewardTag = 200;

    Member<Node> planeHolder_, partyHolder_;

private:
    void onUnrequestReply(uint8_t result);
    void offerPurchase();
    Vey_LayerPlaneUpdate* planePanel() const;

    RaidKind kind_;
    const RaidScreens& screens_;
    Member<Label> count_;
    Member<Node> before_, matching_, inRoom_;
    Member<Button> button_;
    Member<Label> openLevel_;
};
