// The joint line-up of a ranked party: twelve places, six for the leader's monsters and six for the
// teammate's. Anyone may look at a monster; only the leader drags them about and saves. The window edits a
// copy of the party's line-up, so that a save the server refuses leaves the party's as it was.
#pragma once

#include "Game/pvp/data/DoubleMatchPlaces.h"
#include "Game/ui/view/Widget.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_NodeDoubleMatchCard : public Widget {
public:
    explicit Vey_NodeDoubleMatchCard(const Vey_DoubleMatch_Team_Ger_Info& monster);

    uint64_t getGerID() const { return gerId_; }
    void setSelected(bool selected);
    void setOpacity(uint8_t opacity) override;

private:
    void bind(LayoutBinder& layout) override;

    uint64_t gerId_;
    Member<Node> selection_, holder_;
    Weak<Node> picture_;
};

class Vey_LayerDoubleMatch : public Zan_LayerWindow {
public:
    Vey_LayerDoubleMatch();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    static constexpr int places = doubleMatchPlaces;
    static constexpr size_t equipment = 6;

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    void takeFromParty();
    bool isLeader() const;
    std::optional<int> placeUnder(Point world) const;
    void placeCard(int place, float seconds);
    void select(int place);
    void showDetails(const Vey_DoubleMatch_Team_Ger_Info& monster);
    void compareWith(const Vey_DoubleMatch_Team_Member* member) const;
    void onSaveClick();

    std::vector<Vey_DoubleMatch_Team_Member> lineup_;
    std::optional<size_t> leader_, mate_;
    std::array<std::optional<DoubleMatchSeat>, places> seats_;
    std::array<Ref<Vey_NodeDoubleMatchCard>, places> cards_;
    /// Holds every card above all twelve places, whose markers each have a parent of their own.
    Ref<Node> cardLayer_;
    uint64_t selected_ = 0;
    std::optional<int> touched_;
    bool changed_ = false;
    bool refreshPending_ = false;

    std::array<Member<Node>, places> markers_, areas_;
    std::array<Member<Node>, equipment> items_;
    Member<Node> menu_, leaderCard_, mateCard_, selectedCard_, save_;
    Member<Label> name_, attack_, blood_, level_, aoyi_;
};

/// Over the running scene, as the party's line-up arrives.
void openDoubleMatchLineup();
