// The list from which the player picks the pet of the own homestead, or takes the present one out.
#pragma once

#include "Game/growth/view/compose/Vey_LayerSelectMaterial.h"

class Vey_LayerHomelandPetList : public Vey_LayerSelectMaterial {
public:
    /// `pet` is the present pet, or 0.
    Vey_LayerHomelandPetList(std::vector<uint64_t> candidates, uint64_t pet);

    void onNodeSelected(uint64_t uid, ComposeKind kind) override;
    void onInputedNodeSelected(uint64_t uid, ComposeKind kind) override;

private:
    Ref<Vey_NodeSelect> makeRow(uint64_t uid) override;
    Ref<Vey_NodeSelect> makeSelectedRow() override;
};

/// Asks whether to mate the friend's pet, with the player's matings left for today.
class Vey_LayerMatingRemind : public Zan_LayerWindow {
public:
    explicit Vey_LayerMatingRemind(int matingTimes);

private:
    void bind(LayoutBinder& layout) override;
    void onConformClicked();

    int matingTimes_;
    Member<Label> times_;
};
