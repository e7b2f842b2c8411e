// The notification centre: named announcements, delivered at once to whoever observes the name.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

using NotificationCallback = std::function<void(std::string_view payload)>;

/// The registration ends with its owner. Observing a name again replaces the owner's callback.
void observe(const Tracked* owner, std::string_view name, NotificationCallback callback);
template <std::invocable<> Function>
void observe(const Tracked* owner, std::string_view name, Function function) {
    observe(owner, name, [function = std::move(function)](std::string_view) { function(); });
}

void stopObserving(const Tracked* owner, std::string_view name);

/// Calls the observers in the order in which they came. One that leaves on the way is not called any
/// more; one that comes on the way hears the next notification.
void notify(std::string_view name, std::string_view payload = {});

}  // namespace engine
