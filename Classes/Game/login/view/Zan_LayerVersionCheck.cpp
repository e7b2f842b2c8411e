/*
 * Runs the update by polling: each tick reads the VersionManager's state and turns it into
 * progress, a download question, a retry offer or the move to the login. onResetWnd renews the
 * manager and download_ together, so a retry carries nothing over from the last attempt. download_
 * holds how far the player's consent has got, which the status filesToDownload alone does not
 * tell.
 */
#include "Game/login/view/Zan_LayerVersionCheck.h"

#include "Common/bridge/OCandCppHelper.h"
#include "Common/text/Format.h"
#include "Game/login/view/Zan_LayerFirstLogin.h"
#include "Game/ui/Zan_Message.h"
#include "engine/controls/MenuItem.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/render/Pictures.h"
#include "engine/scene/NextFrame.h"

namespace {

constexpr std::string_view checkingText = "检查文件中,请稍后...";

// Counts in units of 1048576 bytes, so 5242880 bytes are shown as 5.0MB.
float megabytes(uint64_t bytes) {
    return static_cast<float>(bytes) / (1 << 20);
}

std::string_view failureText(VersionManager::Fault fault) {
    using enum VersionManager::Fault;
    switch (fault) {
        // What the server sent was refused: the old files stay, and the network is not to blame.
        case refusedName:
        case damagedFile: return "更新文件校验失败,点击屏幕任意位置可尝试重新检查更新";
        case noRoom: return "设备存储空间不足,请清理空间后点击屏幕任意位置重新检查更新";
        case notWritten: return "更新文件无法写入设备,点击屏幕任意位置可尝试重新检查更新";
        case none:
        case network: break;
    }
    return "请检查您的网络,点击屏幕任意位置可尝试重新连接";
}

}  // namespace

Zan_LayerVersionCheck::Zan_LayerVersionCheck() {
    // The tick follows the check and the download, which other threads move on.
    engine::keepFramesComing(*this);
    loadLayout("ccbfiles/gui_start_launcher.ccbi");
}

void Zan_LayerVersionCheck::bind(LayoutBinder& layout) {
    layout.member("description", description_);
    layout.member("percent", percent_);
    layout.member("progress", bar_);
    layout.member("m_pInitButton", retry_);
    layout.button("onInitClicked", [this] { dirty(); });
}

// emplace destroys the manager of an earlier attempt before it builds the next one. The retry
// button stays off until offerRetry, so a running check cannot be restarted by a tap.
void Zan_LayerVersionCheck::onResetWnd() {
    description_->setText(checkingText);
    percent_->setText("0%");
    bar_->setPercentage(0);
    retry_->setEnabled(false);
    download_ = Download::notAsked;
    manager_.emplace();
}

void Zan_LayerVersionCheck::tick(float seconds) {
    Zan_LayerWindow::tick(seconds);
    updateStatus();
}

// isDone is asked before the status, so a finished update leaves for the login whatever the status
// says.
void Zan_LayerVersionCheck::updateStatus() {
    if (!manager_) return;
    const VersionManager& manager = *manager_;
    if (manager.isDone()) return enterLogin();
    switch (manager.getStatus()) {
        case VersionManager::Status::started: return;
        case VersionManager::Status::comparing:
            return showProgress(checkingText, manager.getCheckedCount(), manager.getTotalCount());
        case VersionManager::Status::failed: return offerRetry(failureText(manager.getFault()));
        case VersionManager::Status::filesToDownload: break;
    }
    // With wifi this call goes straight on to onCommit, which is why download_ is read again
    // below: the progress then shows in the same tick.
    if (download_ == Download::notAsked) askToDownload(manager.getTotalSize());
    if (download_ != Download::running) return;
    const uint64_t complete = manager.getCompleteSize();
    const uint64_t total = manager.getTotalSize();
    showProgress(format("下载中，进度：%.1fMB/%.1fMB。", megabytes(complete), megabytes(total)), complete,
                 total);
}

void Zan_LayerVersionCheck::enterLogin() {
    // Showing the title has read the theme and the sheets' lists, which the update may have replaced.
    engine::dropLayoutCache();
    engine::forgetPictures();
    replaceLayer(make<Zan_LayerFirstLogin>(), BackStack::drop);
}

void Zan_LayerVersionCheck::askToDownload(uint64_t bytes) {
    // Set before the question opens. Were it still notAsked, the next tick would ask again and
    // stack up boxes.
    download_ = Download::waiting;
    if (OCandCppHelper::isconnectWIFI()) return onCommit();
    Zan_Message::showConfirm(
        {.text =
             format("您当前未使用wifi连接，2G网络更新较慢，此次更新的大小为%.1fMB，请问您是否需要继续更新？",
                    megabytes(bytes)),
         .ok = "继续更新",
         .cancel = "稍后更新",
         .onOk = guarded(this, [this] { onCommit(); }),
         .onCancel =
             guarded(this, [this] { offerRetry("更新暂未进行，点击屏幕任意位置，重新检查更新。"); })});
}

void Zan_LayerVersionCheck::onCommit() {
    download_ = Download::running;
    if (manager_) manager_->download();
}

void Zan_LayerVersionCheck::offerRetry(std::string_view text) {
    // After a declined download the status is still filesToDownload; waiting keeps updateStatus
    // from asking again or writing progress over this text.
    download_ = Download::waiting;
    description_->setText(text);
    retry_->setEnabled(true);
}

void Zan_LayerVersionCheck::showProgress(std::string_view text, uint64_t part, uint64_t whole) {
    // An empty total counts as 0 percent instead of dividing by zero. With 3 of 8 the label reads
    // 37.5% and the bar stands at 37.5.
    const float percent = whole == 0 ? 0 : static_cast<float>(part) * 100 / static_cast<float>(whole);
    description_->setText(text);
    percent_->setText(format("%.1f%%", percent));
    bar_->setPercentage(percent);
}
