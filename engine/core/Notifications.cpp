#include "engine/core/Notifications.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Observer {
    Weak<const Tracked> owner;
    NotificationCallback callback;
};

using Observers = std::vector<std::shared_ptr<Observer>>;

/// The name's observers, less those that have left.
Observers& observersOf(std::string_view name) {
    // Never destroyed: destructors still notify at process exit.
    static auto* byName = new std::map<std::string, Observers>;
    Observers& observers = (*byName)[std::string(name)];
    std::erase_if(observers, [](const auto& observer) { return !observer->owner; });
    return observers;
}

Observer* findObserver(const Tracked* owner, std::string_view name) {
    for (const auto& observer : observersOf(name)) {
        if (observer->owner == owner) return observer.get();
    }
    return nullptr;
}

}  // namespace

void observe(const Tracked* owner, std::string_view name, NotificationCallback callback) {
    if (Observer* known = findObserver(owner, name)) {
        known->callback = std::move(callback);
    } else {
        observersOf(name).push_back(std::make_shared<Observer>(Observer{owner, std::move(callback)}));
    }
}

void stopObserving(const Tracked* owner, std::string_view name) {
    if (Observer* observer = findObserver(owner, name)) observer->owner = nullptr;
}

void notify(std::string_view name, std::string_view payload) {
    // Copies, since an observer may change the list, its own callback or the text that was passed.
    const std::string text(payload);
    for (const auto& observer : Observers(observersOf(name))) {
        if (observer->owner) NotificationCallback(observer->callback)(text);
    }
}

}  // namespace engine
