// A monster in a battle: its card, bars and glows.
#pragma once

#include "Game/battle/view/figures/Zan_NodeCommonShow.h"

struct GerTemplete;

// Armies makes these hidden, one for each taken position, and the battle scene then shows them and
// drives them through their action manager.
class Zan_NodeShow final : public Zan_NodeCommonShow {
public:
    Zan_NodeShow(const p_fighter& fighter, Vey_LayerFightScene& scene);

    void refresh() override;
    const Node* getDamageNode() const override { return damageArea_; }
    void toChangeShow() override;
    void toChangeBackShow() override;

    /// The details are its name, camp and element.
    bool isDetailShow() const { return detailShown_; }
    void setDetailShow(bool shown);

private:
    void bind(LayoutBinder& layout) override;
    void onAnimationOver(const std::string& name) override;
    // Answers with a pointer, which may be null, whereas dress needs a real entry, so test the one
    // before calling the other.
    const GerTemplete* kind() const;
    void dress(const GerTemplete& kind);

    Member<ProgressTimer> lifeBar_, protectionBar_, spiritBar_;
    Member<Sprite> camp_, starFrame_, rankFrame_;
    Member<Label> name_;
    Member<Node> protection_, spiritNode_, damageArea_, details_, decoration_;
    Member<Node> enchantIcon_, enchantGlow_, awakeGlow_;
    // The battle scene sets this to false for every monster as the walk begins; a tap on the field
    // then switches them all together.
    bool detailShown_ = true;
};
