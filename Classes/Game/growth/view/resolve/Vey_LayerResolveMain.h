// The resolve screen: ten slots of materials, what they are worth, and the ways to fill and commit them.
#pragma once

#include "Game/growth/data/ResolveRules.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"

class Vey_LayerResolveMain : public Vey_FunctionMainWnd {
public:
    Vey_LayerResolveMain();

    bool setDataSource(NSGameFunction::CCFunctionDataSource* source) override;
    void onExit() override;

    bool getIsHaveHighStarMaterial() const;
    /// Resolves for diamonds instead of materials.
    void ConmmitBuyMaterial();

private:
    void bind(LayoutBinder& layout) override;
    void onCloseClicked();
    void onResetWnd() override;
    void onStoresChanged() override;
    void showSlot(size_t slot, const ResolveChoice* choice);
    void showValue();

    void enterResolvePackage();
    void onAutoInsertClicked();
    void onCleanClicked();
    void onResolveClicked();
    void CommitResolve();
    /// The request goes out when the effect has played.
    void playResolve(std::function<void()> request);
    void AnimationCallBack();

    std::array<Member<Node>, resolveSlotCount> levelBadges_;
    std::array<Member<Label>, resolveSlotCount> levels_, names_;
    std::array<Member<Sprite>, resolveSlotCount> frames_, pictures_;
    Member<Label> cost_, grade_, score_;
    bool keepsChoices_ = false;
    /// The wait box from the effect to the answer.
    Weak<Node> resolving_;
};
