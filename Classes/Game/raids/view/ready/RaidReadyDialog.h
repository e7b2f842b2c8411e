// The ready dialog of a raid's match room: the members' heads, the time left to get ready, and the ready
// and cancel buttons. It closes when the war starts, when the room breaks up, when the time runs out, or
// when the player closes it, which leaves him in the room. Each raid's class is a front of this one.
#pragma once

#include "Game/raids/data/MatchMessages.h"
#include "Game/raids/data/RaidRecords.h"
#include "Game/ui/view/Zan_LayerWindow.h"

struct RaidScreens;

class RaidReadyDialog : public Zan_LayerWindow {
public:
    RaidKind raid() const { return kind_; }

    void onCloseClick();
    void OnReadyClick();
    void OnCancelClick();

protected:
    explicit RaidReadyDialog(RaidKind kind);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void tick(float seconds) override;
    void seatHeads(const std::vector<Vey_MatchGroupMemberData>& members);
    void showButtons(bool shown);
    uint32_t roomID() const;

    RaidKind kind_;
    const RaidScreens& screens_;
    std::vector<Member<Node>> slots_;
    /// The free-seat marks of the slots, in a layout that has them.
    std::vector<Member<Node>> seats_;
    Member<Label> title_, time_;
    Member<Button> ready_, cancel_;
    /// The room and members whose heads sit in the slots.
    uint32_t seatedRoom_ = 0;
    std::vector<uint32_t> seated_;
    /// The room has broken up, and the dialog closes in a moment.
    bool closing_ = false;
};

class Vey_ReadyKarosAndGalaticaLayer : public RaidReadyDialog {
public:
    /// For the Karos or the Galactica raid.
    explicit Vey_ReadyKarosAndGalaticaLayer(RaidKind kind) : RaidReadyDialog(kind) {}
};

class Vey_ReadyDragonLayer : public RaidReadyDialog {
public:
    Vey_ReadyDragonLayer() : RaidReadyDialog(RaidKind::dragon) {}
};

class Vey_ReadyTwinsLayer : public RaidReadyDialog {
public:
    Vey_ReadyTwinsLayer() : RaidReadyDialog(RaidKind::twins) {}
};
