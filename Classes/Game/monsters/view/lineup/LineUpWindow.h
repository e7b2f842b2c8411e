// The six places of the line-up with their cards, which a drag swaps. Places count from 0.
#pragma once

#include "Game/player/data/Zan_TeamData.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class LineUpWindow : public Zan_LayerWindow {
public:
    void onEnter() override;
    /// Takes the touches on a place.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// The marks that invite the player to fill an empty place.
    enum class AddMarks { hidden, shown };

    explicit LineUpWindow(AddMarks marks);

    /// For a subclass's constructor.
    void loadBoard();
    /// An override calls its base.
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    virtual void onCloseClicked() = 0;
    virtual void check_posAndChangeCand(int /*place*/) {}

    void setLockText(std::string_view text);
    /// As many monsters stand in it as the player's level allows.
    static bool isTeamFull();

private:
    struct Place {
        Member<Node> spot;
        Member<Label> name;
        Member<Label> level;
        Member<Node> addMark;
        Member<Node> filledMark;
        Member<Node> emptyMark;
        Member<Label> lock;
        Ref<Node> card;
    };
    struct Drag {
        int finger;
        int from;
    };
    struct Swap {
        int from;
        int to;
    };

    void showPlace(Place& place, const GerData* monster);
    void showFightPower();
    std::optional<int> itemForTouch(const Touch& touch) const;
    /// Ends the drag if it is that finger's, and answers where it began.
    std::optional<int> letGo(const Touch& touch);
    void slideCard(int place, int to);
    void sc_ger_move_pos(const GerMovePosResult& reply);

    std::array<Place, teamSize> places_;
    Member<Menu> menu_;
    Member<Label> fightPower_;
    std::optional<Drag> drag_;
    /// A swap that the server made, for the next redraw to show.
    std::optional<Swap> swapToShow_;
    AddMarks addMarks_;
};
