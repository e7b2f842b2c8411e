// The pet that guards a homestead field: its card, name, level, stars and the bonus it gives every crop, and
// whether it may mate now or how long it still rests. A tap picks the pet on the own field, and offers to
// mate it on a friend's.
#pragma once

#include "Game/homeland/data/Vey_HomeSteadData.h"
#include "Game/ui/view/Widget.h"

class Vey_HomeLandInterface;

class Vey_NodeHomeLandPet : public Widget {
public:
    /// Null when the field has no pet. The information stays where the entrance keeps it.
    static Ref<Vey_NodeHomeLandPet> create(Vey_HomeLandInterface& homeland,
                                           const Vey_HomeSteadInformation& information, bool isOwn);
    Vey_NodeHomeLandPet(Vey_HomeLandInterface& homeland, const Vey_HomeSteadInformation& information,
                        bool isOwn);

    void redraw();
    /// Seven at most.
    void setStar(int count);

private:
    void bind(LayoutBinder& layout) override;
    void updatetime();
    void onChangeMonsterClicked();

    Vey_HomeLandInterface& homeland_;
    const Vey_HomeSteadInformation& information_;
    bool isOwn_;
    Member<Label> time_, matingStatus_, coolDown_, level_, name_, bonus_;
    Member<Sprite> card_;
    std::array<Member<Node>, 7> stars_;
};
