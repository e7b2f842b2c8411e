// The base of a manager that delivers local messages to the windows registered with it by name.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Game/ui/LocalMessageReceiver.h"

class Zan_DataManager {
public:
    /// Takes the place of any window of that name. The registration ends with the window.
    template <std::derived_from<LocalMessageReceiver> Window>
    void RegisterUi(std::string_view name, Window* window) {
        UnRegisterUi(name);
        windows_.emplace(name, Registration{window, window->lifetime()});
    }
    void UnRegisterUi(std::string_view name);
    LocalMessageReceiver* getUi(std::string_view name) const;

    /// Delivers in the order of the names. A window that unregisters any window ends the delivery.
    void callUi(int message, engine::Object* argument = nullptr);

private:
    struct Registration {
        LocalMessageReceiver* window;
        std::weak_ptr<void> lifetime;

        LocalMessageReceiver* get() const { return lifetime.expired() ? nullptr : window; }
    };

    std::map<std::string, Registration, std::less<>> windows_;
    /// A count rather than a flag, which a delivery inside a delivery would clear.
    unsigned removals_ = 0;
};
