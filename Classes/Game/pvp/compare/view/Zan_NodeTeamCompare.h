// One monster of a compared team. Tapped, it asks for its owner's whole line-up and opens it on itself.
#pragma once

#include "Common/net/Messaging.h"
#include "Game/player/data/Vey_GerView.h"
#include "Game/ui/view/Widget.h"

struct TeamDetail;

class Zan_NodeTeamCompare : public Widget, private MessageListener {
public:
    /// `team3v3` asks for the line-up of the 3v3 team instead.
    Zan_NodeTeamCompare(const Vey_GerView& monster, uint32_t roleID, bool team3v3);

    uint32_t getRoleID() const { return roleID_; }
    static bool isElite(uint16_t rank) { return rank > 10; }

protected:
    /// Sends the request for the details.
    virtual void onDel1Clicked();
    /// Awaits the details under that reply id, once.
    void awaitDetails(MessageId replyId);
    /// Asks as the plain comparison does, with the server of the last team asked for.
    void askPlainDetails();

private:
    void bind(LayoutBinder& layout) override;
    void onGerTeamDataDtl(const TeamDetail& team);

    uint16_t typeID_;
    uint32_t roleID_;
    bool team3v3_;
    Member<Label> name_, level_;
    Member<Sprite> face_, elite_, quality_;
};

/// The card of the world king's comparison, which asks through the world king while the player takes part
/// in it, and always for a fighter of the battlefield.
class Vey_NodeTeamCompare : public Zan_NodeTeamCompare {
public:
    Vey_NodeTeamCompare(const Vey_GerView& monster, uint32_t roleID, bool isWorldKing)
        : Zan_NodeTeamCompare(monster, roleID, false), isWorldKing_(isWorldKing) {}

    bool getIsWorldKing() const { return isWorldKing_; }

private:
    void onDel1Clicked() override;

    bool isWorldKing_;
};
