// One form of an entry: its card and bonuses, and the buttons by which a monster is picked and fed to it.
#pragma once

#include "Game/growth/data/Vey_MagicBookManager.h"
#include "Game/ui/view/Zan_LayerWindow.h"

/// For an entry of the manager's last book.
class Vey_NodeMagicBookGerCard : public Zan_LayerWindow {
public:
    Vey_NodeMagicBookGerCard();

    /// The form is 0 to 2.
    void setShape(const Vey_MagicBookGerData& entry, int form);

private:
    void bind(LayoutBinder& layout) override;
    void showBonuses(const std::vector<Vey_MagicBookGerAttribute>& bonuses);
    void showState(FormState state, int star);

    /// Null, and the card is redrawn, unless the form is in that state.
    const Vey_MagicBookGerData* entryIf(FormState state);
    void openCandidates(FormState from);
    void onEatClick();
    void sc_magicbook_swallow_ger(const MagicBookSwallowGerResult& reply);

    int order_ = 0;
    int form_ = 0;

    Member<Sprite> picture_;
    Member<Label> name_;
    Member<Node> oneBonus_;
    Member<Node> twoBonuses_;
    /// The only one; the first and the second of two.
    std::array<Member<Label>, 3> bonusTexts_;
    Member<Node> addMark_;
    Member<Node> feedButtons_;
    Member<Node> collectedMark_;
    Member<Node> pointerHolder_;
    Member<Node> feedEffect_;
};
