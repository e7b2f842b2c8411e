/*
 * Builds the card from two layouts, the second hung into the first as its backdrop, and fills in
 * the version; the caller sets the invite code and the detail text afterwards.
 */
#include "Game/social/view/Zan_LayerWebChatInvite.h"

#include "Common/bridge/OCandCppHelper.h"
#include "engine/nodes/Label.h"

Zan_LayerWebChatInvite::Zan_LayerWebChatInvite() {
    loadLayout("ccbfiles/gui_warning_share_3.ccbi");
    // backdrop_ and version_ are bound by the layout loaded above, so that load must come first.
    backdrop_->addChild(loadResource("ccbfiles/gui_login_main.ccbi"));
    version_->setText(OCandCppHelper::getVervion());
}

void Zan_LayerWebChatInvite::bind(LayoutBinder& layout) {
    layout.member("m_pInviteCode", code_);
    layout.member("m_pLabelDetail", detail_);
    layout.member("m_pLabelVersion", version_);
    layout.member("m_pFile", backdrop_);
}

void Zan_LayerWebChatInvite::setInviteCode(std::string_view code) {
    code_->setText(code);
}

void Zan_LayerWebChatInvite::setTextDetail(std::string_view text) {
    detail_->setText(text);
}
