/*
 * Runs one egg from tap to restored shell. onEggClick() checks phase, busy state and stock,
 * onClickCallback() sends the smash, and sc_goldenegg_smash() stores the outcome in rewardId_ and
 * gavePoints_. Timers then lead through toShowBroken(), the flight of a tool or of coins, and
 * toShowEgg(), which frees the egg for the next tap. Flying sprites are added to the running scene
 * and use the targets the panel gave through setPoint(). The chosen hammer is shared state in
 * Vey_GoldenEggInterface.
 */
#include "Game/shop/view/egg/Vey_NodeGoldenEgg.h"

#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/shop/data/Vey_GoldenEggInterface.h"
#include "Game/shop/view/egg/Vey_LayerMainGoldenEgg.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/actions/Actions.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

namespace actions = engine::actions;

namespace {

// resultDelay counts from the server's answer, the other three from the breaking. flightDelay
// stays below restoreDelay so that the prize leaves while the egg is still broken.
constexpr float resultDelay = 0.25f, flightDelay = 1.4f, restoreDelay = 1.5f, coinsDelay = 0.5f;
constexpr float flightSeconds = 0.5f;
constexpr int flightZOrder = 10;
constexpr int coinCount = 7;

Vey_GoldenEggInterface& egg() {
    return *Vey_GoldenEggInterface::getInstance();
}

/// The slot that a tool flies to; none for anything else.
std::optional<int> toolPoint(uint32_t itemId) {
    if (itemId < EggTool::silverHammer || itemId > EggTool::luckyCharm) return std::nullopt;
    // Tool ids are consecutive, so silverHammer gives 0 and the next id 1, matching the indices
    // the panel passes to setPoint().
    return static_cast<int>(itemId - EggTool::silverHammer);
}

}  // namespace

Vey_NodeGoldenEgg::Vey_NodeGoldenEgg() {
    loadLayout("ccbfiles/obj_event_eggsunit2.ccbi");
}

void Vey_NodeGoldenEgg::bind(LayoutBinder& layout) {
    layout.member("m_pNodeBroken", broken_);
    layout.member("m_pNodeEgg", egg_);
    layout.member("m_pSpriteGold", gold_);
    layout.member("m_pSpriteSliver", silver_);
    layout.member("m_pNodeScroe", score_);
    layout.member("m_pTextScore", scoreText_);
    layout.member("m_pNodeEmpty", empty_);
    layout.member("m_pNodeReward", reward_);
    layout.member("m_pRewardIcon", rewardIcon_);
    layout.member("m_pRewardFrame", rewardFrame_);
    layout.button("onEggClick", &Vey_NodeGoldenEgg::onEggClick);
}

void Vey_NodeGoldenEgg::setPoint(int index, Point world) {
    if (index >= 0 && index < pointCount) points_[static_cast<size_t>(index)] = world;
}

void Vey_NodeGoldenEgg::onEggClick() {
    const GoldenEggStatus status = egg().getStatus();
    // Every other status, an unknown one included, goes on.
    if (status == GoldenEggStatus::exchanging || status == GoldenEggStatus::closed)
        return Zan_Message::showMessage("砸蛋时间结束，请及时兑换积分!");
    // Taps during the breaking and restoring are dropped without a message.
    if (busy_) return;
    const uint32_t hammer = egg().getItemTypeID();
    if (hammer == 0) return Zan_Message::showMessage("您还没选择金锤或者银锤");
    const auto hammerId = static_cast<uint16_t>(hammer);
    if (ItemManager::getInstance()->getItemEntityCount(hammerId) == 0)
        return Zan_Message::showMessage(
            format("您的%s数量不足", ItemManager::getInstance()->realNameByTypeID(hammerId)));
    // The last charm is about to go: in use with 1 left asks first, in use with 2 left smashes at
    // once.
    const bool lastCharm = egg().isUsed(EggTool::luckyCharm) &&
                           ItemManager::getInstance()->getItemEntityCount(EggTool::luckyCharm) == 1;
    if (!lastCharm) return onClickCallback();
    Zan_Message::showConfirm({.title = "提示",
                              .text = "您的幸运魔咒即将耗尽，是否继续？",
                              .ok = "是",
                              .cancel = "否",
                              .onOk = guarded(this, &Vey_NodeGoldenEgg::onClickCallback)});
}

void Vey_NodeGoldenEgg::onClickCallback() {
    // Listening starts before the request so that the answer can't be missed.
    listen(&Vey_NodeGoldenEgg::sc_goldenegg_smash);
    egg().cs_goldenegg_smash();
    const bool golden = egg().getItemTypeID() == EggTool::goldenHammer;
    gold_->setVisible(golden);
    silver_->setVisible(!golden);
    timelines()->play("Default Timeline");
    Zan_Message::showWait();
}

void Vey_NodeGoldenEgg::sc_goldenegg_smash(const GoldenEggSmashResult& reply) {
    // All nine eggs wait for the same message id; one that kept listening would also play the
    // result of another egg's smash.
    stopListening(GoldenEggSmashResult::id);
    Zan_Message::removeALLMessage();
    busy_ = true;
    // Both are cleared because toShowBroken() reads them to choose the flight, and a leftover from
    // the last smash would launch it again.
    rewardId_ = 0;
    gavePoints_ = false;
    bool breaks = true;
    // The broken egg says what it held, nothing included.
    empty_->setVisible(reply.result == GoldenEggSmashResult::wasEmpty);
    switch (reply.result) {
        case GoldenEggSmashResult::wasEmpty:
            score_->setVisible(false);
            reward_->setVisible(false);
            break;
        case GoldenEggSmashResult::gavePoints:
            score_->setVisible(true);
            scoreText_->setText(std::string("积分+") + shown::count(egg().getLastGain()));
            reward_->setVisible(false);
            gavePoints_ = true;
            break;
        case GoldenEggSmashResult::gaveReward:
            score_->setVisible(false);
            reward_->setVisible(true);
            // With an empty reward list rewardId_ stays 0, so the egg breaks and is restored but
            // nothing flies.
            if (!egg().getRewardArray().empty()) {
                const RewardTempleteValue& first = egg().getRewardArray().front();
                const NSGameHelper::IconWidgets icon{rewardIcon_, nullptr, rewardFrame_};
                if (first.type == RewardKind::item)
                    NSGameHelper::setItemIconDetailByTid(first.valueID, 0, icon);
                if (first.type == RewardKind::monster)
                    NSGameHelper::setMonsterIconDetailByTid(first.valueID, 0, icon);
                rewardId_ = first.valueID;
            }
            break;
        // An unexpected result leaves the egg whole; toShowEgg() still runs, as it alone clears
        // busy_.
        default: breaks = false;
    }
    timers().once("result", resultDelay, [this, breaks] { breaks ? toShowBroken() : toShowEgg(); });
}

void Vey_NodeGoldenEgg::toShowBroken() {
    broken_->setVisible(true);
    egg_->setVisible(false);
    timelines()->play("Default Timeline");
    if (rewardId_ != 0) {
        timers().once("fly", flightDelay, [this] { onStartFly(); });
    } else if (gavePoints_) {
        timers().once("fly", flightDelay, [this] { onScoreStartFly(); });
        timers().once("coins", coinsDelay, [this] { onAnimationCallBack(); });
    }
    timers().once("restore", restoreDelay, [this] { toShowEgg(); });
}

void Vey_NodeGoldenEgg::toShowEgg() {
    broken_->setVisible(false);
    empty_->setVisible(false);
    egg_->setVisible(true);
    gold_->setVisible(false);
    silver_->setVisible(false);
    // The panel redraws its points and clocks; without such an ancestor the egg just restores
    // itself.
    if (auto* panel = findAncestor<Vey_LayerMainGoldenEgg>()) panel->dirty();
    busy_ = false;
}

void Vey_NodeGoldenEgg::onStartFly() {
    if (rewardId_ == 0) return;
    score_->setVisible(false);
    reward_->setVisible(false);
    // Only the four tools have a slot to fly to.
    const std::optional<int> point = toolPoint(rewardId_);
    Scene* scene = engine::runningScene();
    if (!point || !scene) return;
    // Scene children need world positions, and the frame's own position is relative to reward_.
    const Point from = reward_->toWorld(rewardFrame_->getPosition());
    const auto carrier = make<Node>();
    carrier->setPosition(from);
    for (Sprite* part : {rewardIcon_.get(), rewardFrame_.get()}) {
        if (!part->getFrame()) continue;
        // Copies fly, because the originals must stay in the egg for the next reward.
        const auto copy = make<Sprite>(Ref<engine::SpriteFrame>(part->getFrame()));
        copy->setContentSize(part->getContentSize());
        carrier->addChild(copy);
    }
    // On the scene the carrier outlives the broken egg: it leaves 1.4 s after the breaking and
    // lands at 1.9 s, while toShowEgg() hides broken_ at 1.5 s.
    scene->addChild(carrier, flightZOrder);
    carrier->runAction(actions::sequence(actions::moveTo(flightSeconds, points_[static_cast<size_t>(*point)]),
                                         actions::hide(), actions::removeSelf()));
}

void Vey_NodeGoldenEgg::onScoreStartFly() {
    score_->setVisible(false);
    reward_->setVisible(false);
}

void Vey_NodeGoldenEgg::onAnimationCallBack() {
    if (!gavePoints_) return;
    if (auto* panel = findAncestor<Vey_LayerMainGoldenEgg>()) {
        panel->doubleShow();
        // The new total appears 0.5 s later, when the first coin has just reached the points; the
        // timer is the panel's because the callback touches only the panel.
        panel->timers().once("score", coinsDelay, [panel] { panel->toChangeScore(); });
    }
    Scene* scene = engine::runningScene();
    if (!scene) return;
    const Point world = toWorld(Point{getContentSize().width / 2, getContentSize().height / 2});
    if (const Ref<Node> burst = loadResource("ccbfiles/obj_event_eggsunit3.ccbi")) {
        burst->setPosition(world);
        scene->addChild(burst, flightZOrder);
        if (Timelines* play = Timelines::of(burst)) play->play("Default Timeline");
        burst->runAction(actions::sequence(actions::delay(flightDelay), actions::removeSelf()));
    }
    for (int i = 0; i < coinCount; ++i) {
        const Ref<Sprite> coin = Sprite::create("ico_eggs_0.png");
        if (!coin) return;
        const float facing = i % 2 == 0 ? 1.0f : -1.0f;
        coin->setScale(facing, 1.0f);
        coin->setPosition(world);
        scene->addChild(coin, flightZOrder);
        coin->runAction(actions::forever(
            actions::sequence(actions::scaleTo(0.4f, -facing, 1.0f), actions::scaleTo(0.4f, facing, 1.0f))));
        // Coins leave 0.1 s apart, so coin 6 starts at 0.6 s. The move takes 0.5 s but the fade
        // 0.8 s, and removeSelf() waits for the longer; it also puts an end to the endless
        // flipping.
        coin->runAction(actions::sequence(
            actions::delay(static_cast<float>(i) * 0.1f),
            actions::spawn(actions::moveTo(flightSeconds, points_[scorePoint]), actions::fadeOut(0.8f)),
            actions::removeSelf()));
    }
}
