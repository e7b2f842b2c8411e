// The frame of the union screens: it covers the main scene, carries the union bar (manage, members, log,
// back) and shows one union window at a time above it, the union hall first. The pop-ups that those windows
// open cover the bar and its broadcast strip too.
#pragma once

#include "Game/player/view/BarCover.h"
#include "Game/ui/view/PopUpHost.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "Game/union/data/UnionRecords.h"

class Zan_LayerUnionCommand : public Zan_LayerWindow, public PopUpHost {
public:
    /// The window on show. `none` until the hall that the frame opens with has been replaced once.
    enum LayerType { unionMain = 0, memberManager = 1, unionLog = 2, none = 4 };

    /// Puts the frame with the hall over the main scene.
    static void open();

    explicit Zan_LayerUnionCommand(int kind = unionMain);
    ~Zan_LayerUnionCommand() override;

    int getLayerType() const { return current_; }
    void setLayerType(int kind) { current_ = kind; }
    /// Shows the hall or the member manager, this one on the given tab.
    void goLayerType(int kind, int willEnterType);
    /// Shows the window in the place of the one on show; without one, comes back to the kind.
    void goLayerType(int kind, Ref<Zan_LayerWindow> window);
    /// For the full-screen windows of the union's features.
    void hideCommand();
    void showCommand();
    bool isCommandShown() const;

    // What the bar's buttons open.

    void openManager();
    void showLog(std::vector<Vey_FamilyLogDtl> entries);
    /// Back to the home page.
    void leaveUnionHall();

    /// The union window shown is no pop-up; one that it opens over itself is.
    void onPushedOver(Node& popUp) override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void tick(float seconds) override;
    void replaceShown(int kind, int willEnterType);

    Member<Node> bar_, pveStrip_, manager_, members_, log_, back_;
    int current_ = none;
    int requested_;
    /// Declared after the bar, which it lends.
    BarCover barCover_;
};
