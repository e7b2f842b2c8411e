// What the game asks of the app around it: versions and ids, the store, local notifications, the screen.
#pragma once

#include <string>

struct OCandCppHelper {
    /// The client's version.
    static std::string getVervion();
    static std::string getProjectID();
    static std::string getProjectName();
    /// The device id.
    static std::string getUniString();
    static bool isconnectWIFI();
    static bool isconnect3G();

    /// Opens the store or download page.
    static void goUpdate(const std::string& address);
    /// Makes the folder that the file is to lie in.
    static bool createFileWithPath(const std::string& path);
    static void setLockSceen(bool on);
    /// Its end arrives at JniDataExchangeHelp::GotoCreateRole.
    static void playIntroVideo();

    /// Schedules a local notification. False when it is not in the future, or would fire in a muted night.
    static bool setLocalTips(const std::string& text, int seconds, const std::string& name);
    static void cancelLocalTips(const std::string& name);
    static void removeAllMessage();

    static void EnterBackGroud();
    static void EnterFront();
};
