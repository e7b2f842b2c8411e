/*
 * Takes a title and a content from the player and sends them as one suggestion. The title's box
 * comes from the layout, while the content's field is built in code and centred in a holder, so
 * the layout must be loaded first. Dirty words in the content are replaced when its editing ends,
 * and committing sends what the two fields then hold.
 */
#include "Game/social/view/feedback/Vey_LayerFeedBackMain.h"

#include "Common/text/Zan_DirtyWordsCheck.h"
#include "Game/social/Vey_FeedBackInterface.h"
#include "Game/social/view/chat/ChatFeedback.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/EditBoxes.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/EditBox.h"
#include "engine/nodes/Label.h"

namespace {

constexpr std::string_view placeholder = "点击输入内容";

}  // namespace

Vey_LayerFeedBackMain::Vey_LayerFeedBackMain(Vey_FeedBackInterface& feature) : feature_(feature) {
    loadLayout("ccbfiles/gui_main_feedback.ccbi");
    content_ = make<engine::TextField>();
    content_->setContentSize(contentHolder_->getContentSize());
    content_->setPlaceholder(std::string(placeholder));
    content_->setFontSize(28);
    content_->getLabel()->setAlignment(engine::TextAlign::left);
    addCentered(*contentHolder_, content_);
    // The limit counts bytes, not characters: at 3 bytes for a usual Chinese character in UTF-8,
    // 400 bytes hold 133 of them.
    limitBytes(*content_, contentBytes, "不能再输入了");
    content_->setOnEnded([this] {
        content_->setPlaceholder(std::string(placeholder));
        std::string text = content_->getText();
        Zan_DirtyWordsCheck::getInstance()->replaceDirtys(text);
        content_->setText(std::move(text));
    });
    listen(&Vey_LayerFeedBackMain::sc_role_suggest);
}

void Vey_LayerFeedBackMain::bind(LayoutBinder& layout) {
    layout.member("edit_title", title_);
    layout.member("node_content", contentHolder_);
    layout.button("onCloseClick", [this] { removeFromParent(); });
    layout.button("onInputClicked", [this] { content_->beginEditing(); });
    layout.button("onCommitClicked", &Vey_LayerFeedBackMain::onCommitClicked);
}

void Vey_LayerFeedBackMain::onCommitClicked() {
    // The first check that fails shows its message and ends the commit, so the wait display starts
    // only when a request really goes out.
    if (!feature_.canFeedBack()) return Zan_Message::showMessage("提交反馈的间隔不能低于10分钟");
    const std::string& title = title_->getText();
    const std::string& content = content_->getText();
    if (title.empty()) return Zan_Message::showMessage("标题不能为空");
    if (content.empty()) return Zan_Message::showMessage("内容不能为空");
    Zan_Message::showWait();
    feature_.cs_role_suggest(title, content);
}

void Vey_LayerFeedBackMain::sc_role_suggest(const FeedbackResult& reply) {
    // A refused suggestion leaves the form open with its text, ready for another try.
    if (showFeedbackResult(reply)) removeFromParent();
}
