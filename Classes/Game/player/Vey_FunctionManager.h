// Holds the entrance of every feature by its type. It opens features, places their buttons, and passes
// logins, level-ups and new days on to the entrances, in ascending order of type.
#pragma once

#include <map>

#include "Common/Singleton.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/ui/view/BackTrail.h"
#include "engine/scene/Timers.h"

/// The notification by which the command bar learns of the page on show. Its payload is the page's type.
inline constexpr std::string_view pageChangeNotification = "onPageChange";

class Vey_FunctionOperator {
public:
    using Entrance = NSGameFunction::CCFunctionInterface;

    /// Takes the place of any entrance of the same type.
    void insertFunction(Ref<Entrance> entrance);
    void removeFunction(int type) { entrances_.erase(type); }
    Entrance* queryFunctionByType(int type) const;
    /// Ascending.
    std::vector<int> functionTypes() const;

    /// The first entrance of that class, or null.
    template <class T>
    T* queryFunction() const {
        for (const auto& [type, entrance] : entrances_) {
            if (auto* match = dynamic_cast<T*>(entrance.get())) return match;
        }
        return nullptr;
    }

protected:
    std::map<int, Ref<Entrance>> entrances_;
};

class Vey_FunctionManager : public Singleton<Vey_FunctionManager>, public Vey_FunctionOperator {
public:
    Vey_FunctionManager();
    ~Vey_FunctionManager();

    static bool isDel() { return !isAlive(); }

    /// Opens a feature; false when there is none of that type. The sender may be null. In a close button's
    /// handler, a main page gives way to the screen that the player came from.
    bool goFunction(int type, Node* sender = nullptr);
    /// The feature as a screen of the back trail, which `goFunction` opens again.
    static TrailScreen screenOf(int type);
    /// The next screen to open is the feature's, which `reopen` opens again.
    static void expectScreen(int type, std::function<void()> reopen);
    Ref<Zan_LayerWindow> getFunctionMainWndByType(int type);
    /// Adds the feature's button to the node, if it may be shown; answers whether it did.
    bool bindEntry2Target(int type, Node* target);
    bool bindMainDialog2Target(int type, Node* target);

    void onLoadingScene();
    /// Shows at most one unlock tip; answers whether it did.
    bool onRoleLevelUp(int level);
    /// All unlock tips of the level, for the caller to queue.
    std::vector<Ref<Zan_LayerWindow>> getFunctionLevelUpTips(int level);
    void onDayPassed();

private:
    bool openPage(int type);
    void watchDay();

    engine::Timers timers_;
    int64_t day_;
};

/// `findEntrance<Vey_HomeLandInterface>()`: never null for a class that Game/Entrances.cpp builds.
template <class T>
T* findEntrance() {
    return Vey_FunctionManager::getInstance()->queryFunction<T>();
}
