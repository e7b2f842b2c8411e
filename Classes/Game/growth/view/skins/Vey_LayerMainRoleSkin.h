// The skins of the trainer's sex: each is composed, raised stage by stage, worn and taken off.
#pragma once

#include "Game/growth/view/skins/Vey_NodeRoleSkinIcon.h"
#include "Game/growth/view/skins/Vey_NodeRoleSkinUnit.h"
#include "Game/ui/view/DrawerList.h"

class Vey_LayerMainRoleSkin : public Zan_LayerWindow {
public:
    enum class Figure { common = 1, unparalleled = 2 };

    Vey_LayerMainRoleSkin();

    /// Only a skin that has an icon can be shown.
    void setSwitchRoleIcon(int32_t skinID);
    void setRoleSprite(Figure figure);
    /// The drawer of the stage at that place in the list has opened or closed.
    void onDrawerMoved(int index);

    void onEnter() override;
    void onExit() override;

private:
    /// The layout has one for a skin that is still to be composed, and one for an owned skin.
    struct Showcase {
        Member<Node> group;
        /// The large one, then those on the two buttons.
        std::array<Member<Sprite>, 3> figures;
        std::array<Member<MenuItem>, 2> figureButtons;
        std::array<Member<Node>, 5> monsterHolders;
        Member<Label> description;
    };

    void bind(LayoutBinder& layout) override;
    void addIcons();

    void onResetWnd() override;
    void onStoresChanged() override;
    Showcase& showcase();
    void showRecipe();
    void showMonsters(const Vey_RoleSkinTemplete& skin);
    void showWorn();
    void initScrollView();

    void onComposeAnswered();

    /// 0 when there is no skin to show.
    int32_t skinID_ = 0;
    std::vector<Ref<Vey_NodeRoleSkinIcon>> icons_;
    DrawerList stages_;

    std::array<Member<Node>, 3> iconHolders_;
    Showcase toCompose_;
    Showcase composed_;
    Member<Node> materialHolder_;
    Member<Node> wear_;
    Member<Node> takeOff_;
    Member<ScrollView> stageView_;
    Member<Node> composeEffect_;
};
