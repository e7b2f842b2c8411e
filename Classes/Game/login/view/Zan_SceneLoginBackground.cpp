/*
 * Builds the title scene and decides which layer opens over it. Unless the SDK settings or the
 * stored flag rule it out, the store check runs first: request, reply, then an update box if one
 * is needed. Each path that lets the player go on ends in enterVersionLayer, which picks the login
 * or the resource check. update_ keeps the reply's verdict and link for the boxes that follow.
 */
#include "Game/login/view/Zan_SceneLoginBackground.h"

#include "Common/bridge/OCandCppHelper.h"
#include "Common/bridge/Zan_SDKManager.h"
#include "Common/text/Format.h"
#include "Game/login/view/Zan_LayerFirstLogin.h"
#include "Game/login/view/Zan_LayerVersionCheck.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/sceneWith.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"
#include "engine/platform/Settings.h"

namespace {

constexpr std::string_view updateText =
    "训练师，当前游戏需要更新后才能进入游戏。请点击更新切换到应用商店进行更新。"
    "如果更新中后登录存在问题，请卸载游戏后，再重新下载并安装。";
constexpr std::string_view cannotOpenText = "训练师，更新页面无法打开，请前往应用商店手动更新。";

}  // namespace

Ref<Scene> Zan_SceneLoginBackground::scene() {
    return sceneWith(make<Zan_SceneLoginBackground>());
}

void Zan_SceneLoginBackground::init() {
    Zan_SDKManager& sdk = *Zan_SDKManager::getInstance();
    sdk.setNotTouch();
    loadLayout(sdk.getSceneBackGound());
    version_->setText(OCandCppHelper::getVervion());
    title_->setVisible(sdk.isShowTitle());
    // Whatever timeline ends, this one is started next, and its own end starts it again, so the
    // title keeps moving.
    timelines()->setOnComplete([this] { timelines()->play("xunhuan"); });

    // Either setting passes over the store check, but only getIsSkip also passes over the resource
    // check, as enterVersionLayer asks it again.
    if (sdk.IsNotCheckUpdate() || sdk.getIsSkip()) return enterVersionLayer();
    // The wait box needs this scene to be the running one.
    timers().once("version check", 0, [this] { sendMainVersionCheck(); });
}

void Zan_SceneLoginBackground::bind(LayoutBinder& layout) {
    layout.member("m_pLabelVersion", version_);
    layout.member("m_pTitle", title_);
}

void Zan_SceneLoginBackground::sendMainVersionCheck() {
    // onVersionCheckReply sets this flag, and while it is set no request goes out.
    if (engine::settings().getBool(StoreUpdate::checkedKey)) return enterVersionLayer();
    Zan_Message::showWait();
    // Both values are escaped because a space or an ampersand in them would otherwise break up the
    // query.
    const std::string url =
        format("%supdate_info?name=%s&projectID=%s", Zan_SDKManager::getInstance()->getUPDATE_CHECK_URL(),
               engine::escapeUrl(OCandCppHelper::getProjectName()),
               engine::escapeUrl(OCandCppHelper::getProjectID()));
    engine::http().send(
        {.url = url, .tag = "version check"},
        guarded(this, [this](const engine::HttpResponse& response) { onVersionCheckReply(response); }));
}

void Zan_SceneLoginBackground::onVersionCheckReply(const engine::HttpResponse& response) {
    constexpr int httpOk = 200;
    // Written before the status is looked at, so a failed request counts as a check too.
    engine::settings().setBool(StoreUpdate::checkedKey, true);
    Zan_Message::removeALLMessage();

    // A status other than 200 and a body that fromReply cannot use both end as nullopt, and so
    // share the one message below.
    const auto update = response.status == httpOk
                            ? StoreUpdate::fromReply(response.body, OCandCppHelper::getVervion())
                            : std::nullopt;
    if (!update) Zan_Message::showMessage("版本检测连接超时，检查网路");
    update_ = update.value_or(StoreUpdate{});
    if (update_.need == StoreUpdate::Need::none) return enterVersionLayer();
    offerUpdate(guarded(this, [this] { onUpdateClick(); }), guarded(this, [this] { enterVersionLayer(); }),
                updateText);
}

// Reads update_.need, so update_ has to be filled before the call. The callbacks are moved into
// the box, which may outlast this function; callers therefore wrap them in guarded.
void Zan_SceneLoginBackground::offerUpdate(std::function<void()> onUpdate, std::function<void()> onCancel,
                                           std::string_view text) {
    Confirm box{.title = "更新",
                .text = std::string(text),
                .ok = "更新",
                .onOk = std::move(onUpdate),
                .onCancel = std::move(onCancel)};
    // Only an optional update gets a text for the cancel button. For a required one onCancel is
    // still handed over, but no cancel text goes with it.
    if (update_.need == StoreUpdate::Need::optional) box.cancel = "取消";
    Zan_Message::showConfirm(std::move(box));
}

// Once sent to the store, the player goes no further with this app. The link comes from the network, and
// the Java side would open whatever it names: only a web page goes there.
void Zan_SceneLoginBackground::onUpdateClick() {
    const bool opens = isWebLink(update_.url);
    if (opens) {
        OCandCppHelper::goUpdate(update_.url);
    } else {
        logInfo("refused to open the store's update: its link is not an http or https address");
    }
    const std::string_view text = opens ? updateText : cannotOpenText;
    // A required update gets its box again with no callbacks, so nothing in it leads on to
    // enterVersionLayer.
    if (update_.need == StoreUpdate::Need::required) return offerUpdate({}, {}, text);
    // Declined, an optional update leaves the player to play on, however often the store was opened.
    offerUpdate(guarded(this, [this] { onUpdateClick(); }), guarded(this, [this] { enterVersionLayer(); }),
                text);
}

void Zan_SceneLoginBackground::enterVersionLayer() {
    if (Zan_SDKManager::getInstance()->getIsSkip())
        return pushLayer(make<Zan_LayerFirstLogin>(), Push::onTop);
    pushLayer(make<Zan_LayerVersionCheck>(), Push::onTop);
}
