// Binds a Weibo account and posts to it, through the SDKs in the app's Java part.
#pragma once

#include "Common/Engine.h"
#include "Common/GameHooks.h"
#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "SinaWeibo/ShareMessages.h"

class Zan_LayerWindow;

/// As stored under "LastWeiboType".
enum class WeiboType { none = 0, sina = 1, tencent = 2 };

/// The rows of "xml/role_weibo.xml".
enum class ShareText { invitation = 0, levelUp = 1, newMonster = 2 };

class WeiboManager : public Singleton<WeiboManager>, private MessageListener {
public:
    WeiboManager();

    void sinaLogin();
    void tcLogin();
    void sinaLogout();
    void tcLogout();
    bool isSinaAuthorizeExpired() const;
    bool isTCAuthorizeExpired() const;
    bool isSinaLogin() const { return !isSinaAuthorizeExpired(); }
    bool isTCLogin() const { return !isTCAuthorizeExpired(); }

    /// The service that is bound on this device.
    WeiboType getWeiboType() const;
    /// Another account than the last one must bind anew.
    void lastUserCheck(std::string_view account);

    /// Whether a service is bound and its authorisation still holds.
    bool canPost() const;
    /// Posts to the bound service.
    void post(const std::string& text);
    void postWithStringAndImage(const std::string& text);
    void postWithStringAndImageTC(const std::string& text);
    void postSMS(const std::string& text);

    /// A pattern for `format`, as worded for the service; one blank when the table has none.
    std::string getRandmessage(ShareText index, WeiboType service) const;
    std::string getRandmessage(ShareText index) const { return getRandmessage(index, getWeiboType()); }

    /// The window that redraws after a login or logout. A share window also hears how its post went.
    void setDelegate(Zan_LayerWindow* window);

    // What the SDKs report.

    void onLoginSuccess();
    void onLoginFail();
    void onLogOutSuccess();
    void onLogOutFail();
    void onShareSuccess();
    void onShareFail(std::string_view text = "分享失败");
    void onShareFail2() { onShareFail("重复分享"); }

private:
    struct Wording {
        std::string sina;
        std::string tencent;
    };

    void setWeiboType(WeiboType type);
    void cs_invite_bind_weibo();
    void sc_invite_bind_weibo(const InviteBindWeiboResult& reply);

    std::vector<Wording> shareTexts_;
    WeiboType loggingInTo_ = WeiboType::none;
    Weak<Zan_LayerWindow> delegate_;
};
