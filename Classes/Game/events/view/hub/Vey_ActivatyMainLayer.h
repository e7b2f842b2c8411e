// The activity hub: three tabs, a strip of the activities' buttons, and the window of the one chosen.
// The common tab has the activities of the game before those of the server.
#pragma once

#include "Game/events/view/activities/Zan_LayerEventDiscription.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/player/view/entries/ActivityHub.h"

enum class ActivityTab : uint16_t;

class Vey_ActivatyMainLayer : public Vey_FunctionMainWnd, public ActivityHub, public ActivityPagesHost {
public:
    enum class Tab { common = 1, recharge, consumption };

    /// Opened on the activity of that function type, or on the server's activity whose entry has that tag.
    explicit Vey_ActivatyMainLayer(int type);
    ~Vey_ActivatyMainLayer() override;

    void setCurActivaty(Ref<Zan_LayerWindow> window) override;
    void initFunctions() override;
    void onActivityEnded() override { dirty(); }
    void onEnter() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void setCurType(int type);
    void openEntry(int tag);
    void rememberEntry();
    void changeFunctions();
    /// The server's activities of that tab.
    void addServerEntries(ActivityTab tab);
    /// Locks the entry that was locked last again; false when there is none or it is not on the strip.
    bool lockLastEntry();
    void clearStrip();
    void addEntry(const Ref<Zan_LayerWindow>& entry, int tag);
    void finishStrip();
    void changeTab(Tab tab);

    Member<Node> strip_, container_, eventsColumn_, hubColumn_;
    Member<MenuItem> common_, recharge_, consumption_;
    Ref<ScrollView> scroll_;
    Tab tab_ = Tab::common;
    /// Scrolls back to the start when the tab changes.
    std::optional<Tab> builtTab_;
    int entries_ = 0;
};
