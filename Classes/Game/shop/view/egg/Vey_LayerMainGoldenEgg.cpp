/*
 * Builds the golden egg panel and keeps its points and clocks current. init() hangs eggs and tool
 * slots on the layout's anchors, and onResetWnd() then tells each egg the world positions its
 * prizes fly to. A one-second timer drives tikctime(), which reads status and end times from the
 * shared Vey_GoldenEggInterface and asks the server again once the points have expired. Eggs call
 * back into doubleShow() and toChangeScore() after a win of points; the shop opens only when its
 * data has arrived.
 */
#include "Game/shop/view/egg/Vey_LayerMainGoldenEgg.h"

#include "Common/text/Format.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/shop/data/Vey_GoldenEggInterface.h"
#include "Game/shop/view/egg/Vey_LayerGoldenEggShop.h"
#include "Game/shop/view/egg/Vey_NodeGoldenEgg.h"
#include "Game/shop/view/egg/Vey_NodeGoldenEggTool.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "Game/ui/view/placement.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"

namespace {

constexpr int ruleType = 717;

Vey_GoldenEggInterface& egg() {
    return *Vey_GoldenEggInterface::getInstance();
}

Point centreOf(const Node& node) {
    // World coordinates, because the eggs launch their prizes on the scene and not on this panel.
    return node.toWorld({node.getContentSize().width / 2, node.getContentSize().height / 2});
}

}  // namespace

Ref<Vey_LayerMainGoldenEgg> Vey_LayerMainGoldenEgg::create() {
    if (egg().getStatus() == GoldenEggStatus::closed) return nullptr;
    return make<Vey_LayerMainGoldenEgg>();
}

Vey_LayerMainGoldenEgg::Vey_LayerMainGoldenEgg() {
    loadLayout("ccbfiles/obj_event_eggs.ccbi");
    onArrival({goldenEggNoticeId}, [] {});
    onArrival({GoldenEggRoleInfoReply::id}, [this] {
        // Redraws only when the expiry is due: one second left gives 1 and does nothing, zero left
        // gives 0 and redraws.
        if (int64_t{egg().getScoreEndTime()} - serverTime() < 1) dirty();
    });
    onArrival({GoldenEggOpenReply::id}, [this] {
        if (egg().getStatus() == GoldenEggStatus::closed) onCloseClick();
    });
}

void Vey_LayerMainGoldenEgg::bind(LayoutBinder& layout) {
    layout.members("m_pNodeEgg{}", eggAnchors_, 0);
    layout.members("m_pNodeTool{}", toolAnchors_, 0);
    layout.member("m_pCountDownTTF", phaseLeft_);
    layout.member("m_pScoreTTF", score_);
    layout.member("m_pScroeCountDownTTF", scoreLeft_);
    layout.member("m_pNodeEffect", effect_);
    layout.button("onCloseClick", &Vey_LayerMainGoldenEgg::onCloseClick);
    layout.button("onShopClick", &Vey_LayerMainGoldenEgg::onShopClick);
    layout.button("onRuleClick", [this] { pushLayer(make<Vey_LayerFunctionRule>(ruleType), Push::onTop); });
}

void Vey_LayerMainGoldenEgg::init() {
    effect_->setVisible(false);
    setCommandBarVisible(false);
    // Id 0 means no hammer chosen yet; a choice made earlier is kept.
    if (egg().getItemTypeID() == 0) egg().setItemTypeID(EggTool::silverHammer);
    for (int tool = 0; tool < toolCount; ++tool) {
        // The tool ids follow one another from silverHammer, so the anchor index is also the
        // offset that the egg's toolPoint() works out.
        const uint32_t itemId = EggTool::silverHammer + static_cast<uint32_t>(tool);
        const auto slot = make<Vey_NodeGoldenEggTool>(itemId);
        slot->setTag(static_cast<int>(itemId));
        addCentered(*toolAnchors_[tool], slot);
    }
    for (int index = 0; index < eggCount; ++index) {
        const auto each = make<Vey_NodeGoldenEgg>();
        // onResetWnd() finds the egg by this tag.
        each->setTag(index);
        addCentered(*eggAnchors_[index], each);
    }
    timers().every("tikctime", 1.0f, [this] { tikctime(); });
}

void Vey_LayerMainGoldenEgg::onResetWnd() {
    // The anchors have their places only once the layout is laid out.
    for (int index = 0; index < eggCount; ++index) {
        auto* each = eggAnchors_[index]->getChildByTag<Vey_NodeGoldenEgg>(index);
        if (!each) continue;
        for (int tool = 0; tool < toolCount; ++tool) each->setPoint(tool, centreOf(*toolAnchors_[tool]));
        each->setPoint(Vey_NodeGoldenEgg::scorePoint, centreOf(*score_));
    }
    toChangeScore();
    tikctime();
}

void Vey_LayerMainGoldenEgg::toChangeScore() {
    score_->setText(shown::count(egg().getScore()));
}

void Vey_LayerMainGoldenEgg::tikctime() {
    const int64_t now = serverTime();
    scoreLeft_->setVisible(egg().getScore() != 0);
    // Signed, so an expiry at 100 seen at 105 gives -5 and not a huge number; exactly 0 still
    // shows a text.
    const int64_t pointsLeft = int64_t{egg().getScoreEndTime()} - now;
    if (pointsLeft < 0) {
        // Until the server says that the points are gone.
        if (scoreLeft_->isVisible()) egg().cs_goldenegg_roleinfo();
    } else {
        scoreLeft_->setText(NSGameHelper::formatTimeStringHMS_colon(pointsLeft) + "后积分消失");
    }
    const GoldenEggStatus status = egg().getStatus();
    const char* suffix = status == GoldenEggStatus::smashing     ? "后活动结束"
                         : status == GoldenEggStatus::exchanging ? "后兑换结束"
                                                                 : "";
    const int64_t phaseLeft = int64_t{egg().getActivityEndTime()} - now;
    // Once the phase is over the label keeps its last text.
    if (phaseLeft >= 0) phaseLeft_->setText(NSGameHelper::formatTimeStringHMS_colon(phaseLeft) + suffix);
}

void Vey_LayerMainGoldenEgg::doubleShow() {
    effect_->setVisible(true);
    if (egg().getScore() == 1) return effect_->setVisible(false);
    timelines()->play("donghua1");
}

void Vey_LayerMainGoldenEgg::onShopClick() {
    Zan_Message::showWait();
    // The listener is in place before the request leaves and removes itself on the first reply, so
    // later shop replies push no further page.
    listen<GoldenEggShopReply>([this](const GoldenEggShopReply&) {
        stopListening(GoldenEggShopReply::id);
        Zan_Message::removeALLMessage();
        pushLayer(make<Vey_LayerGoldenEggShop>(), Push::onTop);
    });
    egg().cs_goldenegg_shop();
}

void Vey_LayerMainGoldenEgg::onCloseClick() {
    // Undoes what init() hid, or the home page would come up without its command bar.
    setCommandBarVisible(true);
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(true);
    Vey_FunctionManager::getInstance()->goFunction(FunctionType::home);
}
