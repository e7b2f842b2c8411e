// The all-events screen: a strip of buttons over pages that slide sideways, first the fixed events that are
// open, then a page for each activity that the server runs. The header shows the player's money.
#pragma once

#include "Game/events/view/activities/Zan_LayerEventDiscription.h"
#include "Game/ui/PendingRequest.h"
#include "Game/ui/view/Pager.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

/// The sub-layer type that opens the screen on the coin cat.
inline constexpr int coinCatSubLayer = 28;

class Zan_LayerAllEvent : public Zan_LayerWindow, public ActivityPagesHost {
public:
    explicit Zan_LayerAllEvent(int subLayerType);

    void changeSubLayer(int page);
    /// Opens on this page rather than the first, as when the player comes back to the screen.
    void startOn(int page) { current_ = page; }
    int getCoinIndex() const { return coinIndex_; }
    int getCurrentPage() const { return current_; }
    /// The fixed pages come first.
    int getFixedCount() const { return static_cast<int>(fixed_.size()); }
    /// The button's layout or picture, and its name.
    std::string getBtnFileByIndex(int page) const;
    std::string getBtnNameByIndex(int page) const;
    /// The activity of a page, or 0 for a fixed page.
    uint16_t activityOfPage(int page) const;

    void onActivityEnded() override { dirty(); }
    void onEnter() override;
    void onExit() override;

private:
    struct FixedPage {
        std::string button;
        std::string name;
        std::function<Ref<Node>()> make;
    };

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onStoresChanged() override;
    void addFixedPages();
    void showMoney();
    Ref<Node> makePage(int page) const;
    void moveTable(int page);
    void rememberPage();

    Member<Node> navigation_, scroller_;
    Member<Label> coin_, gold_, reputation_;
    std::vector<FixedPage> fixed_;
    Pager pager_;
    RowList buttons_ = RowList::horizontal();
    int subLayerType_;
    int coinIndex_ = 0;
    int current_ = 0;
    /// The page that waits for its activity's details.
    std::optional<int> awaited_;
    /// The details of `awaited_` while they are asked for: unanswered, the page asks again when shown.
    PendingRequest detailsAsked_;
};
