/*
 * Shows a prompt with a button for each Weibo service; picking one starts that login through
 * WeiboManager and closes the prompt at once, without waiting for the outcome.
 */
#include "SinaWeibo/Zan_LayerWeiboBand.h"

#include "Game/ui/RunningScene.h"
#include "SinaWeibo/WeiboManager.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"

Zan_LayerWeiboBand::Zan_LayerWeiboBand(std::string_view title, std::string_view text) {
    // Has to come before the texts are set, because the labels are bound from this layout.
    loadLayout("ccbfiles/gui_warning_share_2.ccbi");
    title_->setText(title);
    text_->setText(text);
}

void Zan_LayerWeiboBand::show() {
    Scene* scene = engine::runningScene();
    // With no running scene there is nothing to attach to, so the prompt is dropped.
    if (!scene) return;
    scene->addChild(make<Zan_LayerWeiboBand>("分享", "训练师,您还没有绑定微博，绑定后分享更有海量金币奖励。"),
                    ZOrder::message);
}

void Zan_LayerWeiboBand::bind(LayoutBinder& layout) {
    layout.member("m_title", title_);
    layout.member("text_message", text_);
    layout.button("onCloseClick", [this] { removeFromParent(); });
    layout.button("onSinaClick", [this] {
        WeiboManager::getInstance()->sinaLogin();
        removeFromParent();
    });
    layout.button("onTcClick", [this] {
        WeiboManager::getInstance()->tcLogin();
        removeFromParent();
    });
}
