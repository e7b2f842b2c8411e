// The card event's page in the activity hub: nine prize cards shown face up, then turned and shuffled, one
// picked, and the rest turned up again; with the price of the next pick and the time left.
#pragma once

#include "Game/player/data/RewardTempleteValue.h"
#include "Game/ui/view/Zan_LayerWindow.h"

struct Vey_TvCard_Info;

/// One card. It turns by its layout's two timelines and settles without them.
class Vey_NodeDedovodade : public Zan_LayerWindow {
public:
    Vey_NodeDedovodade();

    void setObject(const Vey_TvCard_Info& card);
    bool getIsFont() const { return faceShown_; }
    /// Face up.
    void turnFont();
    void turnBack();
    /// Puts the sides as the face-shown flag says, at once.
    void turnOver();
    void setFaceShown(bool shown);
    /// Called once, when the next turn has ended.
    void setCallBack(std::function<void()> callback) { callback_ = std::move(callback); }

private:
    void bind(LayoutBinder& layout) override;
    void animationOver();
    void onCardClick();

    Member<Node> size_, face_, back_, got_;
    Member<Label> name_, count_;
    Member<Sprite> picture_;
    RewardKind kind_ = RewardKind::none;
    uint16_t typeID_ = 0;
    bool faceShown_ = true;
    std::function<void()> callback_;
};

class Vey_LayerDedovodade : public Zan_LayerWindow {
public:
    static constexpr int cardCount = 9;

    Vey_LayerDedovodade();

    /// Draws every card anew and shows all backs, without turning.
    void toCloud() {
        settleCards([](const Vey_TvCard_Info&) { return false; });
    }
    /// Draws every card anew and shows the faces of the won ones, without turning.
    void toChange();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void tickTime();
    void onRefreshClick();
    void onRereshStart();
    void onRereshOver();
    void onPicked();
    void onRereshFont();
    void toCallAll();
    void block();
    /// The cards that the manager has, counting the won ones.
    void bindCards();
    /// Shows the refresh button, or the tip that the event is over.
    void showRefresh(bool canRefresh);
    void settleCards(const std::function<bool(const Vey_TvCard_Info&)>& showsFace);

    std::array<Member<Node>, cardCount> holders_;
    std::array<Ref<Vey_NodeDedovodade>, cardCount> cards_;
    Member<Label> timeCount_, tip_, costNum_;
    Member<Node> free_, cost_, refresh_;
    Member<Sprite> costIcon_, costStar_;
    bool facesShown_ = true;
    bool busy_ = false;
    int won_ = 0;
    int shuffle_ = 1;
};
