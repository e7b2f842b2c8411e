// The adventure: the tries that are left, the two mode switches, and the explore button over a moving land.
#pragma once

#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/player/view/profile/RoleLevelUpPanel.h"
#include "Game/pve/data/AdventureRules.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Particles.h"

class Zan_NodeQuickSearch;

class Vey_AdventureWnd : public Vey_FunctionMainWnd {
public:
    Vey_AdventureWnd();

    /// The one on show in the main scene, or null.
    static Vey_AdventureWnd* running();
    /// In automatic mode, taps the explore button of the one on show.
    static void continueAutoExplore();

    Zan_NodeQuickSearch* getQuick() const;
    /// Flies the airship, then shows what a one-key exploration paid.
    void Playanimation(RoleBeforeLevelUp before);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void tick(float seconds) override;
    void showTries();

    void onAotuResearchClick();
    void onOneKeyResearchClick();
    /// The pedlar on the road opens his stall over the window.
    void onItemShopClick();
    void toggle(ExploreMode mode, int vipLimit, int levelLimit, std::string_view refusal);

    void goForwardAni();
    /// The land has stopped moving.
    void AnimationCallBack();
    /// The airship has landed.
    void AnimationCallBack2(RoleBeforeLevelUp before);
    void checkLevelUp(RoleBeforeLevelUp before);

    Member<Label> tries_, recovery_, vipLimit_, autoHint_;
    Member<Node> buttonHolder_, itemShop_;
    Member<MenuItem> autoSwitch_, oneKeySwitch_;
    std::array<Member<engine::Particles>, 7> particles_;
    Ref<Node> airship_;
    /// How often the land has moved.
    int stretches_ = 0;
};
