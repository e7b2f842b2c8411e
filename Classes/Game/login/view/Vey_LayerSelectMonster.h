// The pick of a new trainer's first monster, and with it of a specialization. It shows either the monster
// or one of the specialization's abilities.
#pragma once

#include "Game/growth/view/Vey_NodeButtonTrSpecial.h"
#include "Game/login/data/Starters.h"
#include "Game/monsters/data/TrainerTables.h"
#include "Game/ui/view/Zan_LayerWindow.h"

struct GerTemplete;

class Vey_LayerSelectMonster : public Zan_LayerWindow {
public:
    Vey_LayerSelectMonster();

    static Ref<Scene> scene();

    /// Asks the player to confirm a choice, from 0.
    void goConfirm(uint16_t choice);
    /// Takes that monster, without its specialization.
    void onMonsterSelectConfirmed(uint16_t choice);

private:
    enum class View { ability, monster };

    void bind(LayoutBinder& layout) override;
    void addButtons();
    void select(size_t choice, size_t ability, View view);

    void onResetWnd() override;
    void showButtons();
    void showMonster(const Starter& starter, const GerTemplete& monster);
    void showAbility(const Vey_TRDes& ability);

    void onBackClicked();
    void onCommitClick();
    void sc_role_select_ger(const Partial<RoleSelectGerResult>& reply);

    Member<Node> monsterView_, selectEffect_;
    std::array<Member<Sprite>, 3> formPictures_, formNames_;
    Member<Label> description_;
    std::array<Member<Node>, 2> skills_;

    Member<Node> abilityView_;
    Member<Sprite> picture_;
    Member<Label> abilityName_, condition_, effect_, abilityText_;

    std::array<Member<Node>, starterCount> choiceHolders_;
    std::array<Member<Node>, abilityCount> abilityHolders_;
    std::array<Ref<Vey_NodeButtonTrSpecial>, starterCount> choiceButtons_;
    std::array<Ref<Vey_NodeButtonTrSpecial>, abilityCount> abilityButtons_;

    std::vector<Starter> starters_ = loadStarters();
    SpecializationTable specializations_ = SpecializationTable::load();
    size_t choice_ = 0;
    size_t ability_ = 0;
    View view_ = View::ability;
};
