// A trainer in a battle: the portrait, the glow of the element, and four anger points.
#pragma once

#include "Game/battle/view/figures/Zan_NodeCommonShow.h"

class Zan_NodeRoleShow final : public Zan_NodeCommonShow {
public:
    Zan_NodeRoleShow(const p_fighter& fighter, Vey_LayerFightScene& scene);

    void refresh() override;
    /// The pose is kept to the end of the scene.
    void setIsWin(bool won);

private:
    struct AngerPoint {
        Ref<Timelines> timelines;
        bool lit = false;
    };

    void bind(LayoutBinder& layout) override;
    void onAnimationOver(const std::string& name) override;
    void choosePictures();
    void addElementGlow();
    void showFullAnger(bool full);

    std::array<Member<Node>, FighterState::angerPoints> pointHolders_;
    Member<Node> glowHolder_, calmMark_, angryMark_, noElementMark_;
    std::array<AngerPoint, FighterState::angerPoints> points_;
    /// The anger that the points show.
    std::optional<int> shownAnger_;
    std::string portrait_;
    std::string changedPortrait_;
    bool posing_ = false;
};
