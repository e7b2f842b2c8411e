/*
 * Watches for news that may alter the team's fight power and shows the net change, and queues the
 * effects of level breaks. Power news starts a quiet wait, after which the new total is compared
 * with the last one shown and a counter node runs from the old to the new. Effects take a separate
 * path: each is built on arrival, put in a queue and released by a repeating timer that ends when
 * the queue is empty.
 */
#include "Game/player/view/Vey_LayerFightPowerChange.h"

#include "Common/text/Format.h"
#include "Game/player/data/LevelBreak.h"
#include "Game/player/data/PowerCount.h"
#include "Game/player/data/TeamMessages.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/view/Vey_LayerLevelUpEffect.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/view/Widget.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Director.h"

namespace {

constexpr int counterTag = 5;
constexpr float quietSeconds = 3;
constexpr float secondsBetweenEffects = 1;
constexpr float lingerSeconds = 1;
constexpr Color riseColor{0, 250, 124}, fallColor{231, 27, 14}, powerColor{250, 250, 0};

/// Replaces the spot's children by a centred row: a picture, then the number's digits.
void showNumber(Node& spot, std::string_view lead, uint64_t number, Color color) {
    constexpr float gap = 1;
    engine::loadSheet("number.plist");
    spot.removeAllChildren();
    Node* row = spot.addChild(make<Node>());
    float width = 0;
    const auto append = [&](std::string_view picture) {
        Sprite* sprite = row->addChild(make<Sprite>(engine::findFrame(picture)));
        sprite->setColor(color);
        // Anchored at its left edge, each picture starts at the width gathered so far.
        sprite->setAnchor({0, 0.5f});
        sprite->setPositionX(width);
        width += sprite->getContentSize().width + gap;
    };
    append(lead);
    for (const char digit : format("%lld", number)) append(format("%c.png", digit));
    // Shifts the row left by half its width, the gap after the last picture included: three
    // pictures 20 wide make 63, so the row starts at -31.5.
    row->setPositionX(-width / 2);
}

}  // namespace

/// Counts, lingers and removes itself.
class Vey_NodeFightPowerChange : public Widget {
public:
    explicit Vey_NodeFightPowerChange(PowerCount count) : count_(count) {
        loadLayout("ccbfiles/obj_battle_value.ccbi");
        rise_->setVisible(count.rises());
        fall_->setVisible(!count.rises());
        if (count.rises()) {
            showNumber(*rise_, "add.png", count.distance(), riseColor);
        } else {
            showNumber(*fall_, "sub.png", count.distance(), fallColor);
        }
        showPower(count.from);
        timers().everyFrame("tickShowNum", [this] { tickShowNum(); });
    }

private:
    void bind(LayoutBinder& layout) override {
        layout.member("m_pNameAndNum", power_);
        layout.member("m_pAddNum", rise_);
        layout.member("m_pSubNum", fall_);
    }

    // Advances one step a frame until the value equals the target exactly; only then does the
    // frame timer stop and the lingering begin.
    void tickShowNum() {
        const uint64_t power = count_.valueAt(++frame_);
        showPower(power);
        if (power != count_.to) return;
        timers().cancel("tickShowNum");
        timers().once("leave", lingerSeconds, [this] { removeFromParent(); });
    }

    void showPower(uint64_t power) { showNumber(*power_, "num_combat.png", power, powerColor); }

    PowerCount count_;
    int frame_ = 0;
    Member<Node> power_, rise_, fall_;
};

// Starting from the present power means that the first counter shows only what changes after the
// layer was made. News of a monster counts only if it is in the team.
Vey_LayerFightPowerChange::Vey_LayerFightPowerChange()
    : shownPower_(Zan_TeamData::getInstance()->getFightPower()), records_([this](uint64_t gerID) {
          if (Zan_TeamData::getInstance()->checkInTeam(gerID)) awaitLastChange();
      }) {
    setContentSize(engine::windowSize());
    onArrival({GerRefreshPower::id, SpecialFightPowerUpdate::id}, [this] { awaitLastChange(); });
    listen(&Vey_LayerFightPowerChange::queueEffect);
}

// The timer is always asked for under the same name, so that a burst ends in one comparison.
void Vey_LayerFightPowerChange::awaitLastChange() {
    timers().once("sc_ger_refresh_power", quietSeconds, [this] { sc_ger_refresh_power(); });
}

void Vey_LayerFightPowerChange::sc_ger_refresh_power() {
    const uint64_t power = Zan_TeamData::getInstance()->getFightPower();
    // Changes that cancel out within a burst show nothing: 500 to 700 and back to 500 is equal
    // here.
    if (power == shownPower_) return;
    // A counter still running is dropped, so two never overlap. The next one starts from the total
    // that the old one was heading for, not from the number it had reached.
    removeChildByTag(counterTag);
    // The exchange yields the old total and stores the new one in one go: from 500 to 620 the
    // counter gets {500, 620}, and shownPower_ is 620.
    const auto counter = make<Vey_NodeFightPowerChange>(PowerCount{std::exchange(shownPower_, power), power});
    counter->setTag(counterTag);
    addCentered(*this, counter);
}

void Vey_LayerFightPowerChange::queueEffect(const LevelBreak& push) {
    effects_.push_back(make<Vey_LayerLevelUpEffect>(push.kind, push.gains));
    // A running timer is left alone, so a further push just joins the queue and doesn't disturb
    // the spacing.
    if (!timers().isScheduled("startFunc"))
        timers().every("startFunc", secondsBetweenEffects, [this] { startFunc(); });
}

void Vey_LayerFightPowerChange::startFunc() {
    // The timer outlives the last effect by one turn, so a push within that second still keeps its
    // distance from the effect before.
    if (effects_.empty()) return timers().cancel("startFunc");
    effects_.front()->setZOrder(ZOrder::levelBreak);
    addCentered(*engine::runningScene(), effects_.front());
    effects_.pop_front();
}
