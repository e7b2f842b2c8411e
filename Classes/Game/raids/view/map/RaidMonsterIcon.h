// A monster of a raid's player report: its picture, its hit points, and a cover once it has fallen. The
// boss raids show its card; the camp raids its face in the frame of its star and rank.
#pragma once

#include "Game/raids/data/RaidRecords.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class RaidMonsterIcon : public Zan_LayerWindow {
public:
    void setData(const Vey_Carlos_Fairy& monster);

protected:
    enum class Picture { card, faceInFrame };
    RaidMonsterIcon(std::string_view layoutFile, Picture picture);

    void bind(LayoutBinder& layout) override;

private:
    Picture picture_;
    Member<Sprite> face_, frame_;
    Member<ProgressTimer> hp_;
    Member<Node> cover_;
};

class Vey_NodeDragonGer : public RaidMonsterIcon {
public:
    Vey_NodeDragonGer() : RaidMonsterIcon("ccbfiles/obj_dragon_report_gericon.ccbi", Picture::card) {}
};

class Vey_NodeKarosGer : public RaidMonsterIcon {
public:
    Vey_NodeKarosGer() : RaidMonsterIcon("ccbfiles/obj_megawar_report_gericon.ccbi", Picture::faceInFrame) {}
};

/// A window that shows players' aircraft standing still, as the reports and the season ranking do.
class RaidAircraftShowcase : public Zan_LayerWindow {
protected:
    /// The figure of an aircraft template in the state of its blood, added to the holder.
    void addAircraftFigure(Node& holder, int fly, int blood);
};
