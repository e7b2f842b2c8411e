// A new account names its trainer and picks a figure. The role is made once the starter pick, which opens
// on top, has handed over its monster.
#pragma once

#include "Game/login/data/RoleCreationMessages.h"
#include "Game/login/data/RoleNames.h"
#include "Game/player/data/RoleRecord.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_SceneRoleCreate : public Zan_LayerWindow {
public:
    Zan_SceneRoleCreate();

    static Ref<Scene> scene();

    void onMonsterSeleted(uint16_t typeID);

private:
    struct Figure {
        Node* node = nullptr;
        /// Where it waits while the other is chosen.
        Member<Node> side;
        Member<Node> marker;
    };

    void bind(LayoutBinder& layout) override;
    void listenToReplies();
    void addFigure(Figure& figure, std::string_view file);
    void addFlipWindow();

    void swap(uint8_t sex);
    void swapToOther() { swap(sex_ == Sex::male ? Sex::female : Sex::male); }
    void onMaleClicked();
    void onFemaleClicked();
    void randomName();
    void onNextStepClicked();

    void cs_rolename_check(const std::string& name);
    void sc_rolename_check(const RoleNameCheckResult& reply);
    void cs_account_create();
    void sc_account_create(const AccountCreateResult& reply);
    void sc_role_select_ger(const RoleSelectGerResult& reply);

    Member<EditBox> name_, inviteCode_;
    Member<Node> invite_, touchArea_, centre_;
    Member<Menu> menu_;
    Figure male_, female_;

    RoleNames names_ = RoleNames::load();
    uint8_t sex_ = Sex::female;
    uint16_t starter_ = 0;
};
