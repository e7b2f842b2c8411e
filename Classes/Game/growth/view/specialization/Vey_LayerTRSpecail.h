// The trainer's four specializations with their six details each: one is learned, and forgotten for a price.
#pragma once

#include "Game/growth/data/SpecializationRules.h"
#include "Game/growth/view/Vey_NodeButtonTrSpecial.h"
#include "Game/monsters/data/TrainerMessages.h"
#include "Game/monsters/data/TrainerTables.h"
#include "Game/ui/view/Zan_LayerWindow.h"

// Shows one chosen title and one chosen detail out of a specialization table, and holds the
// buttons, labels and effect nodes that present the pair. Learning and forgetting are answered by
// two separate server replies, each with its own handler. The table is loaded with the window and
// stays constant for as long as the window lives.
class Vey_LayerTRSpecail : public Zan_LayerWindow {
public:
    Vey_LayerTRSpecail();

private:
    void bind(LayoutBinder& layout) override;
    void addButtons();

    void onResetWnd() override;
    void showButtons();
    void showSelection();
    void showPrice();
    void showEffect(const Node* effect);

    void selectTitle(int title);
    void selectDetail(int detail);
    void onForgetClick();
    void onCloseClick();
    void sc_trSpecial_select(const TrSpecialSelectResult& reply);
    void sc_trSpecial_clear(const TrSpecialClearResult& reply);

    const SpecializationTable table_ = SpecializationTable::load();
    /// Both count from 1.
    int selectedTitle_ = 1;
    // The arrays below are indexed from 0, so this number cannot serve as an index unchanged: the
    // last detail would fall one past the end.
    int selectedDetail_ = 1;

    std::array<Member<Node>, specializationTitles> titleHolders_;
    std::array<Member<Node>, specializationDetails> detailHolders_;
    std::array<Ref<Vey_NodeButtonTrSpecial>, specializationTitles> titles_;
    std::array<Ref<Vey_NodeButtonTrSpecial>, specializationDetails> details_;
    Member<Label> name_;
    Member<Label> condition_;
    Member<Label> effect_;
    Member<Label> description_;
    Member<Node> noneLearned_;
    Member<Node> thisLearned_;
    Member<Node> otherLearned_;
    Member<Sprite> priceIcon_;
    Member<Label> price_;
    Member<Node> learnEffect_;
    Member<Node> forgetEffect_;
};
