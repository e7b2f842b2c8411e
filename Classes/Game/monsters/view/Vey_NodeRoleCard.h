// A trainer's full figure, with the effect of the specialization behind it and a name plate at its feet.
#pragma once

#include "Game/ui/view/Widget.h"

struct TrainerLook {
    /// 0 stands for the usual trainer of that sex.
    int32_t trainerId = 0;
    int32_t specialization = 0;
    int32_t sex = 0;
    /// 0 for none.
    int32_t skinId = 0;

    /// The player's own.
    static TrainerLook ofPlayer();
    /// The picture of the skin, or else of the trainer; empty when there is neither.
    std::string figure() const;
};

/// 240x360, and its position is its middle. The pedestal and the name reach 30 points below it, and the king
/// mark 30 above. At first it has its pedestal and its name, and neither mark nor coloured plate.
class Vey_NodeRoleCard : public Widget {
public:
    enum class Plate { red, blue };

    Vey_NodeRoleCard(const TrainerLook& look, std::string_view name);

    void setNameVisible(bool visible);
    /// A figure shown small keeps a name that can be read: its plate is drawn this much larger.
    void setNameScale(float scale);
    void setKingVisible(bool visible);
    void setDiZuoVisible(bool visible);
    void setRedOrBluePlate(Plate plate);

private:
    void bind(LayoutBinder& layout) override;

    Member<Sprite> figure_;
    Member<Node> king_;
    Member<Node> effectHolder_;
    Member<Node> decoration_;
    Member<Node> pedestal_;
    Member<Node> nameHolder_;
    Member<Label> name_;
    Member<Node> bluePlate_;
    Member<Node> redPlate_;
};
