/*
 * Keeps a home-page button in step with the first discount activity and turns a tap on it into a
 * window. A five-second timer runs updatetime(), which reads the shared Vey_DiscountManager and
 * sets the button's visibility and notice. A tap goes from onTouchBegan() to onTouchEnded() and
 * onChatClick(), which lets chooseDiscount() pick the activity and hands it to
 * openDiscountWindow(), where a second window is refused.
 */
#include "Game/shop/view/discount/Vey_LayerLimitDiscountBtn.h"

#include "Common/text/Zan_TextMgr.h"
#include "Game/shop/data/DiscountRules.h"
#include "Game/shop/view/discount/Vey_LayerDiscount.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/Zan_TutorialManager.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

namespace {

constexpr float checkSeconds = 5;
constexpr int discountZOrder = 2;

Vey_DiscountManager& discounts() {
    return *Vey_DiscountManager::getInstance();
}

bool isDiscountWindowOpen() {
    const Scene* scene = engine::runningScene();
    if (!scene) return false;
    const Node* mainScene = scene->getChildByTag(Tag::mainScene);
    // openDiscountWindow() puts the window directly on the scene, but the same tag under the main
    // scene counts as open too.
    return scene->getChildByTag(Tag::discount) || (mainScene && mainScene->getChildByTag(Tag::discount));
}

/// Whether the first offer of a configuration has claims left; none without offers.
std::optional<bool> hasLeft(const auto& config) {
    if (config.offers.empty()) return std::nullopt;
    return config.offers.front().totalTimes > config.offers.front().times;
}

}  // namespace

void openDiscountWindow(const p_activity_unit& activity) {
    Scene* scene = engine::runningScene();
    if (!scene || isDiscountWindowOpen()) return;
    if (const Ref<Vey_LayerDiscount> window = Vey_LayerDiscount::create(activity))
        scene->addChild(window, discountZOrder, Tag::discount);
}

Vey_LayerLimitDiscountBtn::Vey_LayerLimitDiscountBtn() {
    loadLayout("ccbfiles/obj_discount_btn.ccbi");
    setTouchEnabled(true);
    updatetime();
    timers().every("updatetime", checkSeconds, [this] { updatetime(); });
}

void Vey_LayerLimitDiscountBtn::bind(LayoutBinder& layout) {
    layout.member("m_pSprite", sprite_);
    layout.member("NodeNotice", notice_);
}

void Vey_LayerLimitDiscountBtn::ShowNotice(bool shown) {
    notice_->setVisible(shown);
}

void Vey_LayerLimitDiscountBtn::updatetime() {
    Vey_DiscountManager& manager = discounts();
    if (!manager.getIsOnHomePage()) return;
    const auto& activities = manager.getActivities();
    // Without activities the end is 0, which no server time is below, so the button hides.
    const uint64_t end = activities.empty() ? 0 : activities.front().endTime;
    const bool running = serverTime() < end;
    // The manager gets a flag here, 1 or 0, not a time.
    manager.setEndTime(running ? 1 : 0);
    setVisible(running);
    if (!running) return;
    std::optional<bool> marked = hasLeft(manager.getExchangeConfig());
    // The pay offers count only when there are no exchange offers: an exchange offer with 3 of 3
    // used gives false and ends the search. With neither, the notice keeps its state.
    if (!marked) marked = hasLeft(manager.getPayConfig());
    if (marked) ShowNotice(*marked);
}

bool Vey_LayerLimitDiscountBtn::onTouchBegan(const Touch& touch) {
    if (!isShown()) return false;
    const Point local = sprite_->toLocal(touch.location);
    const Size size = sprite_->getContentSize();
    // Edges miss: on a sprite 80 wide, x = 0 and x = 80 are both outside.
    return local.x > 0 && local.y > 0 && local.x < size.width && local.y < size.height;
}

void Vey_LayerLimitDiscountBtn::onTouchEnded(const Touch&) {
    onChatClick();
}

void Vey_LayerLimitDiscountBtn::onChatClick() {
    if (Zan_TutorialManager::getInstance()->getIsOpen() || isDiscountWindowOpen()) return;
    if (discounts().getActivities().empty()) return;
    const p_activity_unit* chosen = chooseDiscount(discounts(), serverTime());
    if (!chosen) return Zan_Message::showMessage(getText("30000021"));
    openDiscountWindow(*chosen);
}
