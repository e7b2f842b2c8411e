// The union's chapters as a strip that rises from the first: a titled member chooses the next one, and any
// member enters the one that is open. It takes the union hall's place, over the whole screen.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"
#include "Game/union/data/UnionChapterMessages.h"

class Zan_NodeUnionChapterDungen;

/// How many chapters the strip shows: all of them, or, when some are still locked, enough to fill the view
/// and to reach the first locked one.
size_t chaptersShown(const std::vector<family_instance_open_state>& chapters, int rowsThatFit);

class Zan_LayerUnionChapterMain : public Zan_LayerWindow {
public:
    static constexpr int styleCount = 5;

    Zan_LayerUnionChapterMain();

    /// The node of that chapter shows itself unchosen; 0 does nothing.
    void canselChapterDundeon(uint32_t chapterID);
    /// Over the boss map too: the purchase of further attacks.
    static void askToBuyAttacks();
    void onCloseClick();
    size_t getShownCount() const { return nodes_.size(); }
    Zan_NodeUnionChapterDungen* getNode(size_t place) const {
        return place < nodes_.size() ? nodes_[place].get() : nullptr;
    }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showAttackTimes();

    Ref<ScrollView> view_;
    std::vector<Ref<Zan_NodeUnionChapterDungen>> nodes_;
    Member<Node> content_;
    Member<Label> attackTimes_;
};
