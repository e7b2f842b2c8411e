/*
 * Routes each request for a feature, by its type, to the entrance stored under that number.
 * goFunction parts them in two: the types in fullPages replace the main layer through openPage,
 * and the others go to their entrance's onEntryClicked. Logins, level-ups and new days run through
 * the same map, the last of these started by a repeating timer that compares day numbers.
 */
#include "Game/player/Vey_FunctionManager.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/player/Entrances.h"
#include "Game/ui/data/ServerZone.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "engine/core/Notifications.h"

namespace {

constexpr int fullPages[] = {FunctionType::home, FunctionType::homeland, FunctionType::worldHub};

/// The features' day turns a little after the server's, so that what they then ask for is the new day's.
int64_t featureDay() {
    constexpr int graceSeconds = 4;
    // With 4 seconds taken off, 00:00:03 still counts as the day before, and 00:00:04 is the first
    // moment of the new day.
    return serverDayOf(int64_t{serverTime()} - graceSeconds);
}

bool addTo(Node& target, const Ref<Zan_LayerWindow>& window) {
    return target.addChild(window) != nullptr;
}

}  // namespace

void Vey_FunctionOperator::insertFunction(Ref<Entrance> entrance) {
    const int type = entrance->getFunctionType();
    entrances_[type] = std::move(entrance);
}

Vey_FunctionOperator::Entrance* Vey_FunctionOperator::queryFunctionByType(int type) const {
    const Ref<Entrance>* entrance = valueAt(entrances_, type);
    return entrance ? entrance->get() : nullptr;
}

std::vector<int> Vey_FunctionOperator::functionTypes() const {
    std::vector<int> types;
    for (const auto& [type, entrance] : entrances_) types.push_back(type);
    return types;
}

Vey_FunctionManager::Vey_FunctionManager() : day_(featureDay()) {
    insertEntrances(*this);
    // Timers stand still in the background and hurry in a fast battle, so the clock is asked instead.
    timers_.every("day", 1, [this] { watchDay(); });
}

Vey_FunctionManager::~Vey_FunctionManager() {
    // The map is a member and would otherwise be emptied after this body, when the services that
    // the entrances use are already gone.
    entrances_.clear();
    destroyEntranceServices();
}

TrailScreen Vey_FunctionManager::screenOf(int type) {
    return {format("function %d", type), [type] { getInstance()->goFunction(type); }};
}

void Vey_FunctionManager::expectScreen(int type, std::function<void()> reopen) {
    if (MainSceneLayer* main = MainSceneLayer::running())
        main->trail().expect({format("function %d", type), std::move(reopen)}, contains(fullPages, type));
}

bool Vey_FunctionManager::goFunction(int type, Node* sender) {
    Entrance* entrance = queryFunctionByType(type);
    const bool isPage = contains(fullPages, type);
    MainSceneLayer* main = MainSceneLayer::running();
    // Going back comes first for a page: if the trail has a screen to return to, nothing new is
    // expected or built.
    if (isPage && main && main->trail().goBack()) return true;
    // For an ordinary feature, openFunctionDialog expects the screen again, with a callback that
    // skips onEntryClicked.
    expectScreen(type, screenOf(type).reopen);
    if (isPage) return openPage(type);
    if (entrance) entrance->onEntryClicked(sender);
    return entrance != nullptr;
}

bool Vey_FunctionManager::openPage(int type) {
    const Ref<Zan_LayerWindow> page = getFunctionMainWndByType(type);
    if (type == FunctionType::home) engine::notify(pageChangeNotification, format("%d", type));
    if (!page) return false;
    Entrance::replaceMainSceneLayer(page);
    // Purged after the swap, because the old page may hold its pictures until it is replaced.
    Entrance::removeUnusedResource();
    return true;
}

Ref<Zan_LayerWindow> Vey_FunctionManager::getFunctionMainWndByType(int type) {
    Entrance* entrance = queryFunctionByType(type);
    return entrance ? entrance->createFunctionDialog() : nullptr;
}

bool Vey_FunctionManager::bindEntry2Target(int type, Node* target) {
    Entrance* entrance = queryFunctionByType(type);
    // The order matters: allowShow is asked before createEntryDialog, so no button is built for a
    // feature that may not show one.
    return target && entrance && entrance->allowShow() && addTo(*target, entrance->createEntryDialog());
}

bool Vey_FunctionManager::bindMainDialog2Target(int type, Node* target) {
    return target && addTo(*target, getFunctionMainWndByType(type));
}

void Vey_FunctionManager::onLoadingScene() {
    for (const auto& [type, entrance] : entrances_) entrance->onLoadingScene();
}

bool Vey_FunctionManager::onRoleLevelUp(int level) {
    // any_of stops at the first true. If types 3 and 7 both unlock at this level, 3 shows its tip
    // and 7 is not called at all.
    return std::ranges::any_of(entrances_, [&](const auto& row) { return row.second->onRoleLevelUp(level); });
}

std::vector<Ref<Zan_LayerWindow>> Vey_FunctionManager::getFunctionLevelUpTips(int level) {
    std::vector<Ref<Zan_LayerWindow>> tips;
    for (const auto& [type, entrance] : entrances_) {
        // Asks for the tip directly, so an entrance's own onRoleLevelUp does not run on this path.
        if (auto tip = entrance->createFunctionTipsByLevel(level)) tips.push_back(std::move(tip));
    }
    return tips;
}

void Vey_FunctionManager::onDayPassed() {
    for (const auto& [type, entrance] : entrances_) entrance->onDayPassed();
}

void Vey_FunctionManager::watchDay() {
    const int64_t today = featureDay();
    // A clock that is set back changes nothing, and a jump from day 5 to day 8 gives one
    // onDayPassed, not three.
    if (today <= day_) return;
    // It is day 0 until the server has told the time.
    if (std::exchange(day_, today) != 0) onDayPassed();
}
