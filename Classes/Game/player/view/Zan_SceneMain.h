// The hub of the game: a page or a feature window between the role header and the command bar, under the
// overlays that are always there.
#pragma once

#include "Game/player/data/MainSceneMessages.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/BarCover.h"
#include "Game/player/view/Vey_FunctionPveMain.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/PopUpHost.h"

/// The fixed screens of `enterLayer`.
enum class MainScreen { page = 1, campaign, pvp, monsters, shop, allEvents, settings };

class Zan_LayerWarningHeader;

class Zan_SceneMain : public MainSceneLayer, public PopUpHost {
public:
    /// The whole scene, for the caller to run.
    static Ref<Scene> scene();
    /// Null while another scene runs.
    static Zan_SceneMain* running() { return dynamic_cast<Zan_SceneMain*>(MainSceneLayer::running()); }

    /// Adds the overlays to the scene, but not itself.
    explicit Zan_SceneMain(Scene& scene);

    void replaceMainLayer(Ref<Zan_LayerWindow> page) override;
    void replaceSubLayer(Ref<Zan_LayerWindow> window, bool adjustsHeader) override;
    void goLayerHome() override;
    Node* getLayerRoleInfoHeader() const override { return roleHeader_; }
    void onPushedOver(Node& popUp) override { barCover_.note(popUp); }
    Node* getLayerWarningHeader() const { return warningHeader_; }

    /// What `sub` selects is the screen's own affair.
    void enterLayer(MainScreen main, int sub);
    MainScreen getMainLayerStatus() const { return mainStatus_; }
    int getSubLayerStatus() const { return subStatus_; }
    /// Each opens its hub pop-up in place of the other, or closes it.
    void onPVEClicked();
    void onPVPClicked();
    /// Closes the PVE and PVP hub pop-ups.
    void onCloseCommander();

    /// Opens the king race's window when its information next arrives.
    void regestRaceInfo();
    static void openRaceWindow();

    void onEnter() override;
    void onExit() override;
    /// A screen of the command bar has no close button: the key leaves it as the home button would.
    bool onBackKey() override;

private:
    void bind(LayoutBinder& layout) override;
    void tick(float seconds) override;
    template <class Hub>
    void toggleHub();

    /// The window takes the slot, and the page goes.
    void putInSlot(Ref<Zan_LayerWindow> window, bool adjustsHeader);
    /// The slot holds no window, and the page shows.
    bool showsPage() const;
    void coverBars(Scene& scene, const Zan_LayerWarningHeader& warningHeader);
    void addOverlays(Scene& scene);
    void onEnterLayerMap();
    void updateLayerStatus(MainScreen main, int sub);
    void openShopOverPage();
    void openPendingWindow(kSceneTipLayerType pending);
    void tickOfRecovery();

    void sendInviteCode();
    void sc_invite_input_code(const InviteInputCodeResult& reply);

    Ref<Zan_LayerWindow> pageHolder_;
    /// The PVE or PVP hub that is open.
    Weak<Vey_FunctionPveMain> hub_;
    Ref<Zan_LayerWindow> roleHeader_;
    Ref<Node> warningHeader_;
    /// Declared after the bars, which it lends.
    BarCover barCover_;
    /// Over the home page, of the scene's own layout.
    Weak<Node> shortcuts_;
    Member<Node> rewardBarHolder_;
    MainScreen mainStatus_ = MainScreen::page;
    int subStatus_ = 0;
};
