// Picks the piece to enchant: a carousel of the line-up, and under it what the monster in front wears.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerCireCleChange;

class Vey_LayerEnchantSelect : public Zan_LayerWindow {
public:
    /// Starts at that monster and piece, or else at the line-up's first.
    Vey_LayerEnchantSelect(uint64_t gerUid, uint64_t itemUid);

    void onEnter() override;
    void onExit() override;

private:
    /// What a card of the line-up shows, and where.
    struct Card {
        int slot = 0;
        uint64_t uid = 0;
        uint16_t typeId = 0;
        uint16_t rank = 0;
        bool operator==(const Card&) const = default;
    };

    void bind(LayoutBinder& layout) override;
    /// Follows the line-up and its monsters, keeping the monster in front and the piece chosen.
    void onResetWnd() override;
    static std::vector<Card> cardsOfLineUp();
    void addCarousel(uint64_t startGer);
    /// For the card in front, which is null with an empty line-up.
    void showWearer(const Node* card);
    /// The pieces of the monster in front, with the one that is selected marked.
    void showPieces();
    void OnOKClick();

    /// The carousel's left end, middle and right end.
    std::array<Member<Node>, 3> marks_;
    Weak<Zan_LayerCireCleChange> carousel_;
    std::vector<Card> cards_;
    std::array<Member<Node>, 6> equipNodes_;
    Member<Label> gerName_, gerType_;
    uint64_t givenItem_;
    uint64_t selectedItem_ = 0;
    /// The line-up slot in front, -1 for none, and its monster.
    int shownSlot_ = -1;
    uint64_t shownWearer_ = 0;
    uint8_t wearerType_ = 0;
};
