// The distribution channel that the game runs on: its service addresses, and its SDK's login, payment
// and user centre, which live on the Java side.
#pragma once

#include <string>

#include "Common/Singleton.h"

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

    int getSrcType() const;
    int getPlatForm() const { return getSrcType(); }
    /// 1, 2 or 3.
    int getServerType() const;
    int getSoundID() const { return getServerType(); }
    int getChannelID() const;
    std::string getProjectID() const;

    /// The first three end in "/", ready for a path.
    const std::string& getLOGIN_SERVER_URL() const { return loginUrl_; }
    const std::string& getRESOURCE_SERVER_URL() const { return resourceUrl_; }
    const std::string& getUPDATE_CHECK_URL() const { return updateCheckUrl_; }
    const std::string& getNOTICE_SERVER_URL() const { return noticeUrl_; }

    // What the start and login screens offer.

    Opening isPLayVideo() const;
    std::string_view getSceneBackGound() const { return "ccbfiles/gui_login_main.ccbi"; }
    bool getIsSkip() const;
    bool IsNotCheckUpdate() const;
    bool isNeedAddLogoutNode() const;
    bool isNeedCreateUsercenter() const;
    bool isNeedCreateFAQ() const;
    bool isNeedGuest() const;
    bool isShowTitle() const;

    // Requests to the channel's SDK.

    void goLogin();
    void goLogin2();
    void goLogout();
    /// Opens the game's own registration when the channel has none.
    void goRegist();
    void setNotLogin();
    void setNotTouch() { setNotLogin(); }
    void openCenter();
    void openBBS();
    void openFAQ();
    void setIsShowFloatButton(bool show);
    void onRepostReive(const std::string& text);

    // What the SDK reports.

    /// The delegate is not kept alive: it unregisters before it goes.
    void registDelegate(SdkLoginDelegate* delegate) { delegate_ = delegate; }
    void unregistDelegate(SdkLoginDelegate* delegate);
    /// Goes to the delegate. Without one the player is in the game, and is taken back to the login.
    void login(const std::string& path, const std::string& sdkUserId);
    void logout();
    bool hasLogin() const { return !sdkUserId_.empty(); }

    // Reports to the SDK, each with the player's current facts.

    void postUserInfo();
    void enterGame();
    void createRole();
    void updateLevel();

    // Payment. The store's result comes back through the game server.

    /// Does nothing for an id that no pay template has.
    void setPay(int payId);
    /// The name of the channel's currency.
    std::string_view getPayShow() const;
    /// A price in yuan as it reads in that currency: "6.00".
    std::string setPrice(double price) const;

private:
    std::string sdkUserId_;
    SdkLoginDelegate* delegate_ = nullptr;
    std::string loginUrl_;
    std::string resourceUrl_;
    std::string updateCheckUrl_;
    std::string noticeUrl_;
};
