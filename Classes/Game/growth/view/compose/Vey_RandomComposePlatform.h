// The tables without a formula, which lie in the compose hub: five materials of one star, or three monsters
// in their last form, for something of the next star.
#pragma once

#include "Game/growth/view/compose/Vey_LayerComposePlatform.h"

/// 580x570, with its origin at the bottom left.
class Vey_RandomComposePlatform : public Vey_LayerComposePlatform {
public:
    /// Null for a kind that is neither monsters nor equipment.
    static Ref<Vey_RandomComposePlatform> create(ComposeKind kind);

    using Vey_LayerComposePlatform::Vey_LayerComposePlatform;

    /// Also empties the slots.
    void setType(ComposeKind kind);

protected:
    void bind(LayoutBinder& layout) override;
    void onProducts(ComposeKind kind, std::vector<Vey_RewardDataDetail> products) override;

private:
    /// It closes with the hub.
    void onCloseClicked() override {}
    void onAutopickClicked(ComposeKind kind);
    /// The button of that kind offers another batch, and the other its first.
    void showAutopickTitles(std::optional<ComposeKind> again);

    Member<Button> monsterAutopick_, equipmentAutopick_;
};

/// Adds the lucky period, and lets the first material be of any kind and star.
class Vey_RandomComposePlatformEx : public Vey_RandomComposePlatform {
public:
    static Ref<Vey_RandomComposePlatformEx> create(ComposeKind kind);
    static Ref<Vey_RandomComposePlatformEx> create72();

    using Vey_RandomComposePlatform::Vey_RandomComposePlatform;

private:
    void bind(LayoutBinder& layout) override;
    void resetRandom() override;
    void goSelectItemRandom() override;
    void goSelectItem72() override;

    Member<Node> normalCompose_, luckyCompose_;
};
