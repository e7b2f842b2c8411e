/*
 * Runs the prayer window: the countdown, the prices, the discount steps and the animation between
 * a prayer and its rewards. Taps send requests through the manager, and replies mark the window
 * dirty, so that onResetWnd redraws it from the manager's data. A timer calls showPhase each
 * second, which switches from praying to claiming and at the end removes the window. A successful
 * prayer starts the timelines in onPrayed, and their completion calls hideAnimationNode, which
 * shows the rewards the manager has stored. The rows of the top list come from a singleton and are
 * built one by one as the list asks for them.
 */
#include "Game/events/view/fireCracker/Vey_LayerTemplePrayMain.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/events/Zan_FireCrackerManager.h"
#include "Game/events/data/FireCrackerRules.h"
#include "Game/events/view/fireCracker/Zan_LayerFireCrackerRewardPreview.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/player/Vey_CommandActivaty.h"
#include "Game/player/data/showRewards.h"
#include "Game/rewards/view/Vey_Layermultiboxshow.h"
#include "Game/rewards/view/Zan_LayerRewardOne.h"
#include "Game/rewards/view/ranks/Vey_CommonRankLayer.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"

namespace {

/// The prayer plays before its reply is shown.
constexpr float prayWaitSeconds = 60;

// Splits seconds into days, hours, minutes and seconds, with a negative time shown as zero. 93784
// gives 1 day, with 7384 over: 2 hours, 3 minutes and 4 seconds.
std::string dayTime(int64_t seconds) {
    const int64_t left = std::max<int64_t>(seconds, 0);
    return format(getText("40000032"), left / 86400, left % 86400 / 3600, left % 3600 / 60, left % 60);
}

}  // namespace

Ref<Vey_LayerTemplePrayMain> Vey_LayerTemplePrayMain::create(NSGameFunction::CCFunctionInterface* function) {
    // A null pointer also ends in the null return, since the cast of null is null.
    auto* manager = dynamic_cast<Zan_FireCrackerManager*>(function);
    if (!manager) {
        logInfo("Interface can not convert to Zan_FireCrackerManager");
        return nullptr;
    }
    return make<Vey_LayerTemplePrayMain>(*manager);
}

// The manager is held by reference, so it must outlive the window.
Vey_LayerTemplePrayMain::Vey_LayerTemplePrayMain(Zan_FireCrackerManager& manager) : manager_(manager) {
    loadLayout("ccbfiles/obj_event_pray.ccbi");
    // Set once for both animations: whether "one" or "ten" was played, its end leads to the
    // rewards.
    timelines()->setOnComplete(guarded(this, [this] { hideAnimationNode(); }));
    redrawOn({FireCrackerOpenReply::id, FireCrackerPrice::id});
    listen<FireCrackerSetOffResult>([this](const auto& reply) { onPrayed(reply); });
    listen<FireCrackerGetRewardResult>([this](const auto& reply) { onRewardClaimed(reply); });
    listen<FireCrackerRankReply>([this](const FireCrackerRankReply&) {
        dirty();
        // The count is read once, here, so the ranks must be in the data source before this
        // listener runs. The rows themselves are read later, through makeCell.
        const Vey_TemplePrayDataSource& source = *Vey_TemplePrayDataSource::getInstance();
        pushOverMainScene(*make<Vey_CommonRankLayer>(
            getText("40000048"), source.numberOfCells(),
            [](int index) { return Vey_TemplePrayDataSource::getInstance()->makeCell(index); }));
    });
    listen<FireCrackerRewardListReply>([](const FireCrackerRewardListReply& reply) {
        Zan_Message::removeALLMessage();
        const auto preview = make<Zan_LayerFireCrackerRewardPreview>();
        preview->setRewardData(reply);
        // The preview hangs on the running scene and not on this window, so it stays open when
        // showPhase removes the window.
        engine::runningScene()->addChild(preview);
    });
    setDiscountStep();
    // Measures the distances between the step points once; updataProgressBar relies on them at
    // each redraw.
    initBarLen();
    showPhase();
    // The call above fills the countdown at once, without waiting for the timer.
    timers().every("phase", 1, [this] { showPhase(); });
    animation_->setVisible(false);
}

void Vey_LayerTemplePrayMain::bind(LayoutBinder& layout) {
    layout.member("DiscountPrice", discountPrice_);
    layout.member("LastTime", lastTime_);
    layout.member("LeftTime", leftTime_);
    layout.member("OriginalPrice", originalPrice_);
    layout.member("OriginalPrice2", originalPrice2_);
    layout.member("OriginalPriceTen", originalPriceTen_);
    layout.member("OriginalPriceTen2", originalPriceTen2_);
    layout.member("DiscountPriceTen", discountPriceTen_);
    layout.member("OwnerPrayTime", ownerPrayTime_);
    layout.member("ReturnCount", returnCount_);
    layout.member("TotalPrayTime", totalPrayTime_);
    layout.members("StepCount{}", stepCounts_);
    layout.members("Discount{}", discounts_);
    layout.members("StepPoint{}", stepPoints_);
    layout.member("ProgressBar", progressBar_);
    layout.member("GetRewardNode", getRewardNode_);
    layout.member("PrayNode", prayNode_);
    layout.member("Animation", animation_);
    layout.member("m_pNodeOneOregin", oneOrigin_);
    layout.member("m_pNodeOneDis", oneDiscount_);
    layout.member("m_pNodeTenOregin", tenOrigin_);
    layout.member("m_pNodeTenDis", tenDiscount_);
    layout.button("OnPrayOnceClick", [this] {
        logInfo("OnPrayOnceClick");
        pray(SetOffKind::once);
    });
    layout.button("OnPrayTenClick", [this] {
        logInfo("OnPrayTenClick");
        pray(SetOffKind::tenTimes);
    });
    layout.button("OnRewardClick", [this] {
        logInfo("OnRewardClick");
        manager_.cs_firecracker_get_reward();
    });
    layout.button("OnRankClick", [this] {
        logInfo("OnRankClick");
        manager_.cs_firecracker_rank();
    });
    layout.button("OnPreviewClick", [this] {
        logInfo("OnPreviewClick");
        manager_.cs_firecracker_rewardlist();
    });
}

void Vey_LayerTemplePrayMain::setDiscountStep() {
    const auto& tiers = manager_.getDiscountList();
    if (tiers.empty()) logInfo("the Length of Array is zero");
    for (size_t n = 0; n < steps; ++n) {
        // Steps without a tier get empty texts, so two tiers blank the third pair of labels. Tiers
        // beyond the third are not shown.
        const bool has = n < tiers.size();
        stepCounts_[n]->setText(has ? format(getText("40000069"), shown::count(tiers[n].setoffNumber))
                                    : std::string());
        discounts_[n]->setText(has ? format(getText("40000049"), tiers[n].discount) : std::string());
    }
}

// Four points bound three segments, and segment n runs from point n to point n + 1. Points at x 0,
// 100, 250 and 300 give lengths of 100, 150 and 50.
void Vey_LayerTemplePrayMain::initBarLen() {
    for (size_t n = 0; n < steps; ++n) {
        if (!stepPoints_[n] || !stepPoints_[n + 1]) {
            logInfo("m_pStepPoint has null");
            // The segment keeps the length 0 it was initialised with.
            continue;
        }
        segments_[n] = stepPoints_[n + 1]->getPosition().x - stepPoints_[n]->getPosition().x;
    }
}

// The phases: praying until the reward time, claiming until the close, and then the activities take over.
void Vey_LayerTemplePrayMain::showPhase() {
    // One reading of the clock serves both differences. They are signed, so a time that has passed
    // is negative, and the tests below depend on that.
    const int64_t now = serverTime();
    const int64_t toReward = int64_t{manager_.getRewardTime()} - now;
    const int64_t toClose = int64_t{manager_.getCloseTime()} - now;
    if (toClose < 0) {
        leftTime_->setText(getText("40000033"));
        // Stops the timer before leaving, so the hub is not opened again a second later.
        timers().cancel("phase");
        showActivityHub();
        // Must stay last: the removal may destroy this window, so no member may be used after it.
        return removeFromParent();
    }
    // Both limits are inclusive. With the reward time at 1000 and the close at 1600, second 1000
    // still allows prayers with 0 left, 1001 is for claiming with 599 left, and 1601 closes the
    // window.
    const bool praying = toReward >= 0;
    prayNode_->setVisible(praying);
    getRewardNode_->setVisible(!praying);
    lastTime_->setText(getText(praying ? "40000039" : "40000040"));
    leftTime_->setText(dayTime(praying ? toReward : toClose));
}

void Vey_LayerTemplePrayMain::onResetWnd() {
    logInfo("onResetWnd");
    ownerPrayTime_->setText(shown::count(manager_.getSetOffNumber()));
    returnCount_->setText(shown::count(manager_.getReturnGold()));
    const int marked = manager_.getMarkedPrice();
    const int current = manager_.getCurrentTradedPrice();
    // Any difference between the two prices switches to the discount nodes, which have their own
    // labels for the marked price. Just one set is visible at a time, and only that set gets new
    // texts.
    const bool discounted = marked != current;
    oneDiscount_->setVisible(discounted);
    tenDiscount_->setVisible(discounted);
    oneOrigin_->setVisible(!discounted);
    tenOrigin_->setVisible(!discounted);
    discountPrice_->setVisible(discounted);
    if (discounted) {
        originalPrice2_->setText(format(getText("40000047"), marked));
        // The price for ten is simply ten times the single one: a marked price of 50 and a current
        // one of 40 show as 500 and 400.
        originalPriceTen2_->setText(format(getText("20000314"), 10 * marked));
        discountPrice_->setText(format(getText("40000047"), current));
        discountPriceTen_->setText(format(getText("20000314"), 10 * current));
    } else {
        originalPrice_->setText(format(getText("40000047"), marked));
        originalPriceTen_->setText(format(getText("20000314"), 10 * marked));
    }
    totalPrayTime_->setText(shown::count(manager_.getServerSetoffNumber()));
    // Repeated after the constructor's call, so tiers that arrive later are shown too.
    setDiscountStep();
    updataProgressBar();
}

void Vey_LayerTemplePrayMain::updataProgressBar() {
    const auto& tiers = manager_.getDiscountList();
    const uint32_t count = manager_.getServerSetoffNumber();
    const float length = prayBarLength(tiers, count, segments_);
    const float width = progressBar_->getContentSize().width;
    // The bar is stretched sideways to the wanted length: 120 of a width of 300 gives 0.4. A width
    // of 0 gives scale 0 and avoids the division.
    progressBar_->setScale(width > 0 ? length / width : 0, 1);
    for (size_t n = 0; n < steps; ++n) {
        // Point 0 is the start of the bar and is left alone; tier n owns point n + 1. With tiers
        // at 100, 500 and 900 and a count of 500, points 1 and 2 show and point 3 hides.
        const bool reached = n < tiers.size() && count >= tiers[n].setoffNumber;
        if (stepPoints_[n + 1]) stepPoints_[n + 1]->setVisible(reached);
    }
}

void Vey_LayerTemplePrayMain::pray(SetOffKind kind) {
    // onPrayed chooses the animation by this value, so it has to be set before the request goes
    // out.
    kind_ = kind;
    manager_.cs_firecracker_setoff(kind);
}

// The manager has stored the rewards before this runs.
void Vey_LayerTemplePrayMain::onPrayed(const FireCrackerSetOffResult& reply) {
    if (reply.result == 1) {
        // Kept so that hideAnimationNode can take away this very box when the animation ends.
        praying_ = Zan_Message::showWait(prayWaitSeconds);
        animation_->setVisible(true);
        timelines()->play(kind_ == SetOffKind::once ? "one" : "ten");
    } else if (reply.result == 2) {
        Zan_Message::showMessage(getText("40000042"));
    } else if (reply.result == 4) {
        Zan_Message::showMessage(getText("40000043"));
    }
    // Redraws after a refusal as well. Results other than 1, 2 and 4 do nothing more than this.
    dirty();
}

void Vey_LayerTemplePrayMain::hideAnimationNode() {
    animation_->setVisible(false);
    const RewardValues& rewards = manager_.getSetoffRewards();
    // Comes before the test for empty rewards, so the wait box goes away even when there is
    // nothing to show.
    Zan_Message::remove(praying_);
    if (rewards.empty()) return logInfo("Vey_LayerTemplePrayMain::HideAnimationNode error");
    // The number of rewards decides, not the kind of prayer: a single prayer that brings three
    // rewards opens the box for several.
    if (rewards.size() == 1) {
        const auto popUp = make<Zan_LayerRewardOne>(rewards.front());
        popUp->scalePrize(0.8f);
        return pushOverMainScene(*popUp);
    }
    pushOverMainScene(*make<Vey_Layermultiboxshow>(rewards));
}

void Vey_LayerTemplePrayMain::onRewardClaimed(const FireCrackerGetRewardResult& reply) {
    dirty();
    // Maps each refusal to its text; a result without an entry of its own, such as 9, falls to
    // otherResult.
    constexpr ResultText failures[] = {{2, TextId{"40000042"}},
                                       {3, TextId{"40000044"}},
                                       {4, TextId{"40000045"}},
                                       {otherResult, TextId{"40000046"}}};
    if (reply.result != 1) return Zan_Message::showResult(failures, reply.result);
    // A successful claim without rewards opens no pop-up.
    if (!manager_.getClaimRewards().empty())
        pushOverMainScene(*make<Vey_Layermultiboxshow>(manager_.getClaimRewards()));
}

Vey_TemplePrayRewardUnit::Vey_TemplePrayRewardUnit(const p_firecracker_rank* entry)
    : TopTenRow(Value::prayers) {
    if (entry) setRankInfo(*entry);
}

void Vey_TemplePrayRewardUnit::setRankInfo(const p_firecracker_rank& entry) {
    // An entry without a reward gets an empty one, so the row is still filled with rank, mark and
    // name.
    setEntry({entry.rank, entry.mark, entry.name, entry.reward.value_or(Zan_RewardData{})});
}

Ref<Node> Vey_TemplePrayDataSource::makeCell(int index) const {
    // A list already open keeps the count it was made with, while setRankList may since have
    // stored fewer rows. An index past the end therefore yields null.
    if (index < 0 || static_cast<size_t>(index) >= ranks_.size()) return nullptr;
    return make<Vey_TemplePrayRewardUnit>(&ranks_[static_cast<size_t>(index)]);
}
