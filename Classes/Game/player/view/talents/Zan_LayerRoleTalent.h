// The trainer's talent tree, and the selected talent with the buttons that study it or take it back.
#pragma once

#include "Game/player/data/TalentMessages.h"
#include "Game/player/view/talents/Zan_NodeNature.h"
#include "Game/ui/view/Zan_LayerWindow.h"

struct Zan_NatureTemplete;

class Zan_LayerRoleTalent : public Zan_LayerWindow {
public:
    Zan_LayerRoleTalent();

    /// Selects a talent.
    void setNowNode(int32_t natureID);

private:
    // A talent's posX runs from 1 to this number; plantTree subtracts 1 to index cells_.
    static constexpr size_t treeRows = 12;
    static constexpr size_t treeColumns = 4;
    // showConditions fills at most this many rows and hides those that a talent doesn't need.
    static constexpr size_t conditionRows = 4;

    void bind(LayoutBinder& layout) override;
    void plantTree();
    void onResetWnd() override;
    void showSelected(const Zan_NatureTemplete& talent);
    void showConditions(const Zan_NatureTemplete& talent);

    void onStudyClick();
    void onBackPointClick();
    void sc_talnet_study(const TalentStudyResult& reply);
    void onAnswered(uint8_t result, std::string_view failureTextId);

    // An ID rather than a pointer: redraws and clicks look the talent up anew, and a failed lookup
    // hides info_ or ends the click.
    int32_t selectedID_ = 0;
    // Keyed by natureID. Holds just the talents that plantTree found a cell for, and onResetWnd
    // refreshes them all.
    std::map<int32_t, Ref<Zan_NodeNature>> icons_;
    std::array<std::array<Member<Node>, treeColumns>, treeRows> cells_;
    Member<ScrollView> treeView_;
    Member<Label> itemsOwned_, restPoints_, spentPoints_, name_, currentText_, nextText_, itemsNeeded_;
    Member<Node> info_, iconHolder_, conditions_, current_, next_, full_, cost_, notLearned_;
    std::array<Member<Node>, conditionRows> conditionRows_, conditionIcons_;
    std::array<Member<Label>, conditionRows> conditionTexts_;
    Member<Button> study_, takeBack_;
};
