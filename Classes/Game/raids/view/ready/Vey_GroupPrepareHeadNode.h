// The head of one member of a raid's match room: his portrait and whether he is ready, waits or has left.
// It keeps the member's raid and role id, and reads the record from the room, which a new room replaces.
#pragma once

#include "Game/raids/data/MatchMessages.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_GroupPrepareHeadNode : public Zan_LayerWindow {
public:
    explicit Vey_GroupPrepareHeadNode(const Vey_MatchGroupMemberData& member);

    /// Shows the mark of the status; an unknown one leaves the marks as they are.
    void setStatus(MatchStatus status);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    /// Null once the room has gone.
    const Vey_MatchGroupMemberData* member() const;

    RaidKind raid_;
    uint32_t roleID_;
    Member<Sprite> head_;
    Member<Node> waiting_, ready_, left_;
};
