/*
 * Binds the player to one Weibo service, remembers which in the device settings, and passes posts
 * to the Java side. A login or logout starts with a Java call and ends in one of the onLog
 * callbacks, which store the result through setWeiboType and so redraw the delegate window. A
 * first binding is also reported to the game server. Posts go to the stored service, and their
 * outcome goes to the share window if that is the delegate, or else into a plain message.
 */
#include "SinaWeibo/WeiboManager.h"

#include "Common/Lookup.h"
#include "Common/bridge/JavaBridge.h"
#include "Common/xml/Table.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Zan_Message.h"
#include "SinaWeibo/WeiboApps.h"
#include "SinaWeibo/Zan_LayerWeiboShare.h"
#include "engine/platform/Settings.h"

namespace {

constexpr auto weiboTypeKey = "LastWeiboType";
constexpr auto lastLoginKey = "LastLogin";

}  // namespace

WeiboManager::WeiboManager() {
    const Zan_XmlNode table = readTable("xml/role_weibo.xml");
    const Zan_XmlNode* platform = findWeiboPlatform(table, "weibos");
    // Without a matching platform shareTexts_ stays empty, and getRandmessage then answers with a
    // blank.
    if (!platform) return;
    for (const Zan_XmlNode* row : platform->queryNodesByName("weibo")) {
        // Rows are kept in table order because ShareText values are used as indexes: the third row
        // is newMonster, 2.
        shareTexts_.push_back({row->queryAttributeByName("sina"), row->queryAttributeByName("tc")});
    }
}

// Binding

void WeiboManager::sinaLogin() {
    // onLoginSuccess is not told which service it concerns, so the choice is noted before the Java
    // call.
    loggingInTo_ = WeiboType::sina;
    callJava(java::weiboManager, "loginSina");
}

void WeiboManager::tcLogin() {
    loggingInTo_ = WeiboType::tencent;
    callJava(java::weiboManager, "login");
}

void WeiboManager::sinaLogout() {
    loggingInTo_ = WeiboType::sina;
    callJava(java::weiboManager, "logSinaOut");
}

void WeiboManager::tcLogout() {
    callJava(java::weiboManager, "logout");
    // This SDK does not call back.
    onLogOutSuccess();
}

bool WeiboManager::isSinaAuthorizeExpired() const {
    return callJava<bool>(java::weiboManager, "isSinaAuthorExpired");
}

bool WeiboManager::isTCAuthorizeExpired() const {
    return callJava<bool>(java::weiboManager, "isAuthorizeExpired");
}

WeiboType WeiboManager::getWeiboType() const {
    return static_cast<WeiboType>(engine::settings().getInt(weiboTypeKey));
}

void WeiboManager::setWeiboType(WeiboType type) {
    engine::settings().setInt(weiboTypeKey, static_cast<int>(type));
    // The delegate is held weakly and may be gone by the time an SDK answers, hence the test.
    if (delegate_) delegate_->dirty();
}

void WeiboManager::lastUserCheck(std::string_view account) {
    // The same account keeps its binding. If "a" was last and "b" logs in, "b" is stored and the
    // binding drops to none; a second login of "b" returns here.
    if (engine::settings().getString(lastLoginKey) == account) return;
    engine::settings().setString(lastLoginKey, account);
    setWeiboType(WeiboType::none);
}

void WeiboManager::setDelegate(Zan_LayerWindow* window) {
    delegate_ = window;
}

void WeiboManager::onLoginSuccess() {
    Zan_Message::showMessage("登录成功");
    setWeiboType(loggingInTo_);
    // The server is told only while the role data does not yet show a binding, so binding again
    // later sends nothing.
    if (!Zan_RoleData::getInstance()->getisBindWeibo()) cs_invite_bind_weibo();
}

void WeiboManager::onLoginFail() {
    Zan_Message::showMessage("微博登录失败");
}

void WeiboManager::onLogOutSuccess() {
    Zan_Message::showMessage("解除绑定成功");
    setWeiboType(WeiboType::none);
    loggingInTo_ = WeiboType::none;
}

void WeiboManager::onLogOutFail() {
    Zan_Message::showMessage("解除绑定失败");
}

void WeiboManager::cs_invite_bind_weibo() {
    // This manager outlives the socket client of a login, so it listens anew for each request.
    stopListening();
    listen(&WeiboManager::sc_invite_bind_weibo);
    send(InviteBindWeibo{});
}

void WeiboManager::sc_invite_bind_weibo(const InviteBindWeiboResult& reply) {
    logInfo("sc_invaite_bind_weibo result :{}", reply.result);
    Zan_Message::showMessage("微博绑定成功，奖品已经发放到邮箱！");
}

// Posting

std::string WeiboManager::getRandmessage(ShareText index, WeiboType service) const {
    // The enum value is a row number, and a table with fewer rows gives null here.
    const Wording* wording = elementAt(shareTexts_, static_cast<int>(index));
    if (!wording) return " ";
    // Only tencent picks its own wording; with no service bound, the sina text is used.
    return service == WeiboType::tencent ? wording->tencent : wording->sina;
}

bool WeiboManager::canPost() const {
    const WeiboType bound = getWeiboType();
    // Java is asked only about the bound service, since the type is compared first.
    return (bound == WeiboType::sina && isSinaLogin()) || (bound == WeiboType::tencent && isTCLogin());
}

void WeiboManager::post(const std::string& text) {
    // Everything but tencent goes to Sina, including no binding at all, so check canPost before
    // calling this.
    getWeiboType() == WeiboType::tencent ? postWithStringAndImageTC(text) : postWithStringAndImage(text);
}

void WeiboManager::postWithStringAndImage(const std::string& text) {
    callJava(java::weiboManager, "sendSinaMessage", text);
}

void WeiboManager::postWithStringAndImageTC(const std::string& text) {
    callJava(java::weiboManager, "sendMessage", text);
}

void WeiboManager::postSMS(const std::string& text) {
    callJava(java::weiboManager, "postSMS", text);
}

void WeiboManager::onShareSuccess() {
    // The cast gives null both for a missing delegate and for a window of another class; either
    // way the plain message below is shown.
    if (auto* window = dynamic_cast<Zan_LayerWeiboShare*>(delegate_.get())) return window->onSuccess();
    Zan_Message::showMessage("分享成功");
}

void WeiboManager::onShareFail(std::string_view text) {
    if (auto* window = dynamic_cast<Zan_LayerWeiboShare*>(delegate_.get())) return window->onFail();
    Zan_Message::showMessage(text);
}
