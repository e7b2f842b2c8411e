// The Galactica raid's map: the ships and the aircraft on a field that the second camp sees turned round,
// so that each camp's own homes lie at the bottom; the gas of both camps, the landings at the homes and
// their markers, and the relive panel of a player who has been shot down.
#pragma once

#include "Game/raids/data/GalacticaMessages.h"
#include "Game/raids/view/map/RaidMapWindow.h"

class Vey_NodeGalacticaResouce;

class Vey_LayerGalacticaMain : public RaidMapWindow {
public:
    Vey_LayerGalacticaMain();

protected:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;

private:
    using Seats = std::vector<Vey_Galactica_p_s>;

    void buildField();
    void showHomesReached();
    Vey_NodeGalacticaResouce* shipNode(int shipID) const;
    void tikctime();
    /// Hides the aircraft of these players that sit in the ship or wait beside it.
    void toGoInRes(const Seats& list, int shipID);
    /// These players step out where the ship has come home.
    void toOutRes(const Seats& list, int shipID);
    void toGoInRes(int shipID);
    /// The ship has come home: it leaves the map and everyone in it steps out.
    void shipHome(int shipID);
    void toCreateArrive(const Vey_Galactica_Home& home, int seats);
    /// The home's marker that is not busy yet; `waiting` counts a marker about to show as busy.
    Node* markerOf(const Vey_Galactica_Home& home, bool waiting) const;
    void centreOnOwn();
    void onUpdate();
    void onRefresh();
    void onArrival(const GalaticaHomeMines& push);
    void onWarEnd(const GalaticaWarEnd& push);
    void onChatClick();
    void onRebornClick();

    bool enteredBefore_ = false;
    Weak<Node> content_;
    Ref<Node> relive_;
    Member<Label> clock_, rebornCount_, ourRes_, enemyRes_;
    Member<Node> rebornOur_, rebornEn_, craft_, showArrive_;
    std::array<Member<Node>, 7> ourMarks_, enemyMarks_;
};
