// What the figures of monsters and trainers share. A figure stands at the origin of a slot node of the
// battle's layout, and draws itself from its FighterState.
#pragma once

#include "Game/battle/view/figures/Zan_ActionManager.h"
#include "Game/ui/view/LayoutBinder.h"

class Zan_NodeCommonShow : public Node {
public:
    static constexpr float bossScale = 1.2f;

    FighterState& state() { return state_; }
    const p_fighter& getFighter() const { return state_.getFighter(); }
    bool isDead() const { return state_.isDead(); }
    Zan_ActionManager& getActionManager() { return manager_; }

    /// True when a cut-in has started in the action's place.
    bool startAction(const p_action& step) { return manager_.playKillTheAnimation(step); }
    /// A timeline that the figure lacks is left out: a record may give any action to anyone.
    void callAnimationByName(std::string_view name);
    /// Shows the state as it is now.
    virtual void refresh() = 0;

    bool getBoss() const { return boss_; }
    void setBoss(bool boss);
    Sprite* getCard() const { return card_; }
    /// The picture file of the card.
    const std::string& getFilaeName() const { return picture_; }
    Point getWorldPlace() const;
    /// Numbers pop up somewhere in its rectangle.
    virtual const Node* getDamageNode() const { return this; }

    virtual void toChangeShow() {}
    virtual void toChangeBackShow() {}

protected:
    Zan_NodeCommonShow(const p_fighter& fighter, Vey_LayerFightScene& scene);

    virtual void bind(LayoutBinder& layout) = 0;
    void loadLayout(std::string_view file);
    void showPicture(const std::string& file);
    virtual void onAnimationOver(const std::string& name) = 0;

    FighterState state_;
    Member<Sprite> card_;

private:
    Zan_ActionManager manager_;
    Ref<Timelines> timelines_;
    std::string picture_;
    bool boss_ = false;
};
