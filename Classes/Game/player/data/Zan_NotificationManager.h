// Keeps the local notifications that features ask for, until the app leaves the foreground.
#pragma once

#include <string>
#include <vector>

#include "Common/Singleton.h"

struct Zan_NotificationData {
    std::string message;
    /// Its identifier on the platform.
    std::string messageName;
    /// Seconds from the record time.
    int time = 0;
    /// By the device's clock.
    int64_t recordTime = 0;
    /// Only type 0 is ever passed on.
    int type = 0;
};

class Zan_NotificationManager : public Singleton<Zan_NotificationManager> {
public:
    static Zan_NotificationManager* getInstence() { return getInstance(); }
    static void purgeData() { destroyInstance(); }

    /// False, and no change, when one of that name is stored.
    bool setLocalTips(std::string text, int seconds, std::string name, int type = 0);
    /// The platform is not told.
    void removeTipsByName(std::string_view name);
    /// Forgets those whose time has passed, and schedules the others if the player wants adventure news.
    void loadTips();
    /// Cancels and forgets them all.
    void removeTips();

private:
    std::vector<Zan_NotificationData> tips_;
};
