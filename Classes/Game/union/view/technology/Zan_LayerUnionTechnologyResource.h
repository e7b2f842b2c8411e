// The donation pop-up of one material: what the player holds, how far the technology has come, and three
// buttons that give the steps of the material's table, each for some union coins.
#pragma once

#include "Game/ui/PendingRequest.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "Game/union/data/UnionTechnologyTables.h"

class Zan_LayerUnionTechnologyResource : public Zan_LayerWindow {
public:
    static constexpr int stepCount = 3;

    Zan_LayerUnionTechnologyResource(const TecMaterial& material, uint32_t tekID, int64_t held,
                                     int64_t donated, int64_t needed);

    void setHaveNum(int64_t held);
    /// The technology's new amount of the material.
    void sc_familytek_donate(int64_t donated);
    bool getClicked() const { return clicked_.pending(); }
    /// The donation's reply has come.
    void donationAnswered() { clicked_.end(); }
    void onConfirmClicked(int step);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showPercent(float seconds);

    TecMaterial material_;
    uint32_t tekID_;
    int64_t held_;
    int64_t donated_;
    int64_t needed_;
    std::array<int32_t, stepCount> amounts_{};
    std::array<int32_t, stepCount> coins_{};
    PendingRequest clicked_;

    Member<Node> iconHolder_;
    Member<Label> heldLabel_, percentText_;
    std::array<Member<Button>, stepCount> buttons_;
    std::array<Member<Label>, stepCount> coinLabels_;
    Member<ProgressTimer> bar_;
};
