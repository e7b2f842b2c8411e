// The entrance of a feature: it builds the feature's button and main window, and hears of logins, level-ups
// and new days. It has a row in Game/Entrances.cpp and lives as long as Vey_FunctionManager.
//
//     class Vey_EmailInterface : public NSGameFunction::CCFunctionInterface {
//     public:
//         Vey_EmailInterface() : CCFunctionInterface(FunctionType::mail) {}
//         Ref<Zan_LayerWindow> createEntryDialog() override { return make<Vey_NodeEmailEntry>(); }
//         Ref<Zan_LayerWindow> createFunctionDialog() override { return make<Vey_LayerMailView>(); }
//     };
//
// No window header is included here, so a manager can be an entrance: it listens in its constructor, and
// defines the two create functions in a source file outside data/.
#pragma once

#include "Common/Engine.h"
#include "Common/net/Messaging.h"
#include "Game/player/data/FunctionType.h"

class Zan_LayerWindow;

namespace NSGameFunction {

/// What feeds a feature's windows: it handles the feature's replies.
class CCFunctionDataSource : public MessageListener {
public:
    /// The time for a feature's first requests after a login.
    virtual void onLoadingScene() {}

protected:
    virtual ~CCFunctionDataSource() = default;
};

class CCFunctionInterface : public engine::Object, public CCFunctionDataSource {
public:
    int getFunctionType() const { return type_; }

    /// The button that screens place; null for a feature without one.
    virtual Ref<Zan_LayerWindow> createEntryDialog();
    /// The feature's main window; null when it cannot be built.
    virtual Ref<Zan_LayerWindow> createFunctionDialog();
    /// Whether the button may be placed now.
    virtual bool allowShow() { return true; }
    /// False while the feature's window is not in the library yet: its button then announces nothing,
    /// since a tap would open nothing.
    virtual bool opensWindow() const { return true; }

    /// Completes the guide's open step, checks the need level and opens the main window. The sender may be
    /// null.
    virtual void onEntryClicked(Node* sender);
    /// The player follows the unlock tip.
    virtual void onEnterThisFunction(Node* sender) { onEntryClicked(sender); }
    virtual void onCloseMainDialog(Node* /*sender*/) { goFunctionHome(); }
    /// Puts the main window into the sub-layer slot, whatever the player's level; answers whether it did.
    bool openFunctionDialog();

    /// Shows the unlock tip if there is one for the level; answers whether it did.
    virtual bool onRoleLevelUp(int level);
    /// Null unless the feature unlocks at exactly that level and has a tip.
    virtual Ref<Zan_LayerWindow> createFunctionTipsByLevel(int level);
    /// Midnight in the server's zone.
    virtual void onDayPassed() {}

    // The main scene's slots. These do nothing, and answer false or null, while another scene runs.

    static bool replaceMainSceneLayer(const Ref<Zan_LayerWindow>& window);
    static bool replaceMainSceneSubLayer(const Ref<Zan_LayerWindow>& window);
    static void goFunctionHome();
    static Zan_LayerWindow* getCurrentFunctionWnd();
    static void removeUnusedResource();

protected:
    explicit CCFunctionInterface(int type = 0) : type_(type) {}

    /// For a feature that must ask the server before the player follows its tip.
    virtual void onUnlockTipCreated() {}

private:
    int type_;
};

}  // namespace NSGameFunction
