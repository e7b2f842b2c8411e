// The distribution channel that the game runs on: its service addresses, and its SDK's login, payment
// and user centre, which live on the Java side.
#pragma once

#include <string>

#include "Common/Singleton.h"
#include "Common/bridge/JavaBridge.h"

/// What the game opens with.
enum class Opening { video = 1, emptyScene = 2, startScene = 3, loginBackground = 4 };

/// The login window, as the SDK manager sees it.
class SdkLoginDelegate {
public:
    /// `path` is a path and query of the login server, built by the channel's SDK.
    virtual void onLoginWithPath(const std::string& path, const std::string& sdkUserId) = 0;

protected:
    ~SdkLoginDelegate() = default;
};

class Zan_SDKManager : public Singleton<Zan_SDKManager> {
public:
    Zan_SDKManager();

    static void distroy() { destroyInstance(); }

    // The channel.

    int getSrcType() const { return ask<int>("getSrcType"); }
    int getPlatForm() const { return getSrcType(); }
    /// 1, 2 or 3.
    int getServerType() const;
    int getSoundID() const { return getServerType(); }
    int getChannelID() const { return ask<int>("getChannelID"); }
    std::string getProjectID() const;

    /// The first three end in "/", ready for a path.
    const std::string& getLOGIN_SERVER_URL() const { return loginUrl_; }
    const std::string& getRESOURCE_SERVER_URL() const { return resourceUrl_; }
    const std::string& getUPDATE_CHECK_URL() const { return updateCheckUrl_; }
    const std::string& getNOTICE_SERVER_URL() const { return noticeUrl_; }

    // What the start and login screens offer.

    Opening isPLayVideo() const { return static_cast<Opening>(ask<int>("isPLayVideo")); }
    std::string_view getSceneBackGound() const { return "ccbfiles/gui_login_main.ccbi"; }
    bool getIsSkip() const { return ask<bool>("isSkipCheck"); }
    bool IsNotCheckUpdate() const { return ask<bool>("IsNotCheckUpdate"); }
    bool isNeedAddLogoutNode() const { return ask<bool>("isNeedAddLogoutNode"); }
    bool isNeedCreateUsercenter() const { return ask<bool>("isNeedCreateUsercenter"); }
    bool isNeedCreateFAQ() const { return ask<bool>("isNeedCreateFAQ"); }
    bool isNeedGuest() const;
    bool isShowTitle() const { return ask<bool>("isShowTitle"); }

    // Requests to the channel's SDK.

    void goLogin() { tell("gologin"); }
    void goLogin2() { tell("gologin2"); }
    void goLogout() { tell("goLogout"); }
    /// Opens the game's own registration when the channel has none.
    void goRegist();
    void setNotLogin() { tell("setNotLogin"); }
    void setNotTouch() { setNotLogin(); }
    void openCenter() { tell("openCenter"); }
    void openBBS() { tell("openBBS"); }
    void openFAQ() { tell("openFAQ"); }
    void setIsShowFloatButton(bool show) { tell(show ? "ShowButton" : "HideButton"); }
    void onRepostReive(const std::string& text) { callJava(java::sdkManager, "onRepostReive", text); }

    // What the SDK reports.

    /// The delegate is not kept alive: it unregisters before it goes.
    void registDelegate(SdkLoginDelegate* delegate) { delegate_ = delegate; }
    void unregistDelegate(SdkLoginDelegate* delegate);
    /// Goes to the delegate. Without one the player is in the game, and is taken back to the login.
    void login(const std::string& path, const std::string& sdkUserId);
    /// Nothing while the channel holds no login of a player that it must log out.
    void logout();
    bool hasLogin() const { return !sdkUserId_.empty(); }
    /// Whether the channel's logout would end the game's session: the game's own accounts need no login of
    /// the channel's.
    bool canLogout() const;
    /// The game's side of the logout, whatever the channel holds: back to the login background.
    void leaveForLogin();

    // Reports to the SDK, each with the player's current facts.

    void postUserInfo();
    void enterGame() { report("enterGame"); }
    void createRole() { report("createRole"); }
    void updateLevel() { report("updateLevel"); }

    // Payment. The store's result comes back through the game server.

    /// Does nothing for an id that no pay template has.
    void setPay(int payId);
    /// The name of the channel's currency.
    std::string_view getPayShow() const;
    /// A price in yuan as it reads in that currency: "6.00".
    std::string setPrice(double price) const;

private:
    template <class Answer>
    static Answer ask(std::string_view method) {
        return callJava<Answer>(java::sdkManager, method);
    }
    static void tell(std::string_view method) { callJava(java::sdkManager, method); }
    void report(std::string_view method);

    std::string sdkUserId_;
    SdkLoginDelegate* delegate_ = nullptr;
    std::string loginUrl_;
    std::string resourceUrl_;
    std::string updateCheckUrl_;
    std::string noticeUrl_;
};
