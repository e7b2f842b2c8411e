// One destiny of a monster: the partner or item that it asks for and what it gives, lit while it is met.
#pragma once

#include "Game/ui/view/Widget.h"

struct GerData;
struct Zan_DestinyData;

/// Its position is its middle. It is filled once.
class Vey_NodeDestinyUnit : public Widget {
public:
    /// Null unless the monster's template has a destiny at that index, from 0.
    static Ref<Vey_NodeDestinyUnit> create(const GerData& monster, int index);
    static constexpr Size getNodeSize() { return {274, 100}; }

    Vey_NodeDestinyUnit(const GerData& monster, const Zan_DestinyData& destiny);

    void setActivate(bool lit);

private:
    void bind(LayoutBinder& layout) override;
    /// False when the partner has no template.
    bool showPartner();
    void resetStatus(const GerData& monster, const Zan_DestinyData& destiny);
    void onItemClicked();

    Member<Sprite> face_, frame_;
    Member<Label> name_, partner_, bonuses_;
    Member<Node> cover_;
    uint16_t partnerId_;
    bool needsMonster_;
};
