/*
 * Draws one machine of a field as locked, empty, growing or mature, and passes touches on to the
 * field screen. What it shows comes from the homestead given to activateMachine, where record()
 * finds this machine anew each time; without a record it is drawn locked. A reset redraws the
 * whole node, and a timer then moves the bar and the countdown once a second. When a timeline
 * ends, the animation that fits the present state starts again. The display flag and the friend's
 * id decide which buttons appear, so they should be set before the machine is activated.
 */
#include "Game/homeland/view/field/Vey_NodeHomeLandMachine.h"

#include "Common/text/Format.h"
#include "Game/homeland/data/HomeRules.h"
#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/homeland/view/field/Vey_LayerHomeLandMain.h"
#include "Game/items/data/ItemManager.h"
#include "Game/ui/Tutorial.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/MenuItem.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Particles.h"
#include "engine/nodes/Sprite.h"

namespace {

// Just above zero, so the bar looks empty while its scale is never exactly 0.
constexpr float emptyBar = 0.00001f;
constexpr std::string_view tickTimer = "machineTick";

}  // namespace

Vey_NodeHomeLandMachine::Vey_NodeHomeLandMachine(Vey_HomeLandInterface& homeland,
                                                 const Vey_HomeLandMachineCfg& machine,
                                                 bool keepsTutorialAnchors)
    : homeland_(homeland), machine_(machine), keepsTutorialAnchors_(keepsTutorialAnchors) {
    listen(&Vey_NodeHomeLandMachine::sc_harvest);
    loadLayout("ccbfiles/obj_homeland_jq.ccbi");
    // Done after the layout has loaded, so that a machine without the flag offers the guide
    // nothing to point at.
    if (!keepsTutorialAnchors_) tutorialAnchors().clear();
    timers().every(tickTimer, 1, [this] { tickSecond(); });
    // Gain animations run once and end here, which brings the machine back to its busy or normal
    // loop. The loops themselves also go on through this callback.
    timelines()->setOnComplete(guarded(this, [this] { playSteadyAnimation(); }));
    stopAllParticles();
    picture_->setZoomsOnPress(false);
    // The places from the layout are kept because setStars moves the stars to centre them and
    // needs the original places each time.
    for (size_t i = 0; i < stars_.size(); ++i) starPlaces_[i] = stars_[i]->getPosition();
    // No homestead has been attached yet, so this draws the machine locked until activateMachine
    // is called.
    onResetWnd();
    tickSecond();
}

void Vey_NodeHomeLandMachine::bind(LayoutBinder& layout) {
    layout.member("btn_unlock", unlock_);
    layout.member("btn_addEnergy", addEnergy_);
    layout.member("btn_uproot", uproot_);
    layout.member("ttf_addpersent", addPercent_);
    layout.member("ttf_coinreward", coinReward_);
    layout.member("ttf_reward_reputation", reputationReward_);
    layout.member("ttf_collect_coin", collectCoin_);
    layout.member("ttf_collect_reputation", collectReputation_);
    layout.member("ttf_cooldown", coolDown_);
    layout.member("ttf_progress_bar", progressText_);
    layout.member("menuimage_machine", picture_);
    layout.member("particle_normal", normal_);
    layout.member("particle_busy", busy_);
    layout.member("particle_busy1", busy1_);
    layout.member("particle_add_coin", addCoin_);
    layout.member("particle_add_reputation", addReputation_);
    layout.member("m_pParticleMatrue", mature_);
    layout.member("node_effective", effective_);
    layout.member("node_star", starHolder_);
    layout.member("node_grogress", progressHolder_);
    layout.members("star{}", stars_);
    layout.member("sp_progress", progress_);
    layout.button("onMachineClikced", &Vey_NodeHomeLandMachine::onMachineClikced);
    layout.button("onUnlockClicked", &Vey_NodeHomeLandMachine::onUnlockClicked);
    layout.button("onUpRootClicked", &Vey_NodeHomeLandMachine::onUpRootClicked);
    layout.button("onAddEnergyClicked", &Vey_NodeHomeLandMachine::onAddEnergyClicked);
}

// Null means either that no homestead is attached or that it has no machine of this number; both
// count as locked.
Vey_HomeSteadMachine* Vey_NodeHomeLandMachine::record() const {
    return stead_ ? stead_->queryHomeSteadMachineByNumber(machine_.number) : nullptr;
}

// Returns whether the machine is unlocked in the given homestead. Null detaches it and draws it
// locked.
bool Vey_NodeHomeLandMachine::activateMachine(Vey_HomeSteadData* stead) {
    stead_ = stead;
    onResetWnd();
    tickSecond();
    return record() != nullptr;
}

bool Vey_NodeHomeLandMachine::isMature() const {
    const Vey_HomeSteadMachine* machine = record();
    return machine && machine->isMature();
}

void Vey_NodeHomeLandMachine::setTimeTextProxy(Label* label) {
    // Null is ignored, so a label set earlier goes on receiving the time.
    if (label) timeProxy_ = label;
}

void Vey_NodeHomeLandMachine::onResetWnd() {
    if (!record()) return showLocked();
    showUnlocked();
    tickSecond();
}

void Vey_NodeHomeLandMachine::showLocked() {
    picture_->setEnabled(false);
    // The frames are used on the next line, so the resources behind them are loaded first.
    homeland_.getConfigure().loadMachineResource();
    NSGameHelper::setMenuItemImage4AllState(picture_, homeland_.getConfigure().frames.m_szLock);
    for (Node* hidden : std::initializer_list<Node*>{coolDown_.get(), effective_.get(), starHolder_.get(),
                                                     progressHolder_.get(), addEnergy_.get(), uproot_.get(),
                                                     addPercent_.get()}) {
        hidden->setVisible(false);
    }
    // Every locked machine of the own field gets the button here; setMaxUnlockNumber then leaves
    // it on the next one in line.
    unlock_->setVisible(friendID_ == 0 && !displayOnly_);
}

void Vey_NodeHomeLandMachine::showUnlocked() {
    // Needs a record, since it is dereferenced without a test; onResetWnd makes sure of that.
    const Vey_HomeSteadMachine& machine = *record();
    const HomeSteadFrames& frames = homeland_.getConfigure().frames;
    unlock_->setVisible(false);
    addPercent_->setVisible(false);
    picture_->setEnabled(true);
    effective_->setVisible(true);
    starHolder_->setVisible(true);
    progressHolder_->setVisible(true);
    // Widened first, then kept for the later ticks, which measure the remaining time against it:
    // from 1000 to 4600 is 3600 seconds.
    totalSeconds_ = int64_t{machine.endSecond} - machine.startSecond;

    // A visitor can add energy and the owner can uproot, so the two buttons never show together.
    addEnergy_->setVisible(!displayOnly_ && friendID_ != 0 && machine.canAddEnergy());
    uproot_->setVisible(!displayOnly_ && friendID_ == 0 && machine.isGrowning());
    if (machine.isGrowning()) {
        // Drawn as if the whole time remained; the tickSecond that follows in onResetWnd puts in
        // the true remainder.
        showProgress(totalSeconds_);
    } else {
        progressHolder_->setVisible(false);
    }

    homeland_.getConfigure().loadMachineResource();
    const bool coin = homeland_.getConfigure().isCoinSeed(machine.seedItemID);
    // An empty machine has no crop to rate, so the stars and the bar switched on above are hidden
    // again.
    if (machine.canSeeding()) {
        NSGameHelper::setMenuItemImage4AllState(picture_, frames.m_szNormal);
        starHolder_->setVisible(false);
        progressHolder_->setVisible(false);
    } else {
        // The state picks the pair of pictures and the seed picks one of the pair: a growing coin
        // seed gives m_szProductingCoin, a ripe seed that isn't coin gives m_szMatureReputation.
        const bool growing = machine.isGrowning() || machine.isBusy();
        NSGameHelper::setMenuItemImage4AllState(
            picture_, growing ? (coin ? frames.m_szProductingCoin : frames.m_szProductingReputation)
                              : (coin ? frames.m_szMatureCoin : frames.m_szMatureReputation));
        // For a seed without a template the stars stay as they were.
        if (const ItemTemplete* seed = ItemManager::getInstance()->getItemTempleteByID(machine.seedItemID))
            setStars(seed->itemStar);
    }
    playSteadyAnimation();
}

void Vey_NodeHomeLandMachine::tickSecond() {
    const Vey_HomeSteadMachine* machine = record();
    if (!machine) return progress_->setScale(emptyBar, 1);
    if (machine->isGrowning()) {
        const int64_t remaining = int64_t{machine->endSecond} - serverTime();
        coolDown_->setVisible(false);
        if (Label* proxy = timeProxy_.get()) proxy->setText(NSGameHelper::formatTimeStringHMS(remaining));
        return showProgress(remaining);
    }
    // Once growth is over the label in the information window must read zero, or it would keep the
    // last second written to it.
    if (Label* proxy = timeProxy_.get()) proxy->setText("00时00分00秒");
    coolDown_->setVisible(false);
    progressHolder_->setVisible(false);
    progress_->setScale(1, 1);
}

void Vey_NodeHomeLandMachine::showProgress(int64_t remaining) {
    progress_->setScale(growthProgress(totalSeconds_, remaining), 1);
    progressText_->setText(growthProgressText(totalSeconds_, remaining));
}

void Vey_NodeHomeLandMachine::setStars(int count) {
    // A count above the number of star sprites changes nothing, not even the stars already shown.
    if (count > static_cast<int>(stars_.size())) return;
    for (size_t i = 0; i < stars_.size(); ++i) {
        stars_[i]->setVisible(static_cast<int>(i) < count);
        // Put back before centring, so that each call starts from the layout's places and shifts
        // don't add up over redraws.
        stars_[i]->setPosition(starPlaces_[i]);
    }
    // With 3, the stars at 0, 1 and 2 are visible and get centred; with 0 all are hidden and there
    // is nothing to centre.
    if (count > 0) NSGameHelper::centerStars(stars_, count);
}

void Vey_NodeHomeLandMachine::stopAllParticles() {
    for (const auto* particles : {&normal_, &busy_, &busy1_, &addCoin_, &addReputation_, &mature_})
        (*particles)->stop();
}

// The order decides when states overlap: busy comes before empty, and empty before mature. An
// empty or mature machine starts no timeline, so the chain of completions stops there until
// something else plays.
void Vey_NodeHomeLandMachine::playSteadyAnimation() {
    const Vey_HomeSteadMachine* machine = record();
    if (!machine) return;
    if (machine->isBusy()) return playAnimation("busy");
    if (machine->canSeeding()) return stopAllParticles();
    if (!machine->isMature()) return playAnimation("normal");
    stopAllParticles();
    mature_->restart();
}

void Vey_NodeHomeLandMachine::playAnimation(std::string_view name) {
    if (name == "add_reward_coin") addCoin_->restart();
    if (name == "add_reward_reputation") addReputation_->restart();
    if (name == "normal") {
        normal_->restart();
        busy_->stop();
        busy1_->stop();
    }
    // The normal particles run under the busy ones, so busy starts all three, while normal has to
    // stop the two extra ones.
    if (name == "busy") {
        busy_->restart();
        busy1_->restart();
        normal_->restart();
    }
    timelines()->play(name);
}

void Vey_NodeHomeLandMachine::showReward(std::string_view label, uint32_t amount, std::string_view timeline) {
    // A locked machine shows no gain.
    if (!record()) return;
    (label == "ttf_coinreward" ? coinReward_ : reputationReward_)->setText(shown::count(amount));
    playAnimation(timeline);
}

void Vey_NodeHomeLandMachine::setCollectCoinCount(uint32_t amount) {
    collectCoin_->setText(std::string("+") + shown::count(amount));
    playAnimation("collect_coin");
}

void Vey_NodeHomeLandMachine::setCollectReputationCount(uint32_t amount) {
    collectReputation_->setText(std::string("+") + shown::count(amount));
    playAnimation("collect_reputation");
}

void Vey_NodeHomeLandMachine::setMaxUnlockNumber(uint8_t highest) {
    if (friendID_ != 0) return unlock_->setVisible(false);
    // With 3 as the highest unlocked, next is 4 and just machine 4 keeps the button. If next
    // passes machineCount - 1, the button is left as it was.
    const auto next = static_cast<uint8_t>(highest + 1);
    if (next > Vey_HomeSteadData::machineCount - 1) return;
    unlock_->setVisible(!displayOnly_ && machine_.number == next);
}

Vey_LayerHomeLandMain* Vey_NodeHomeLandMachine::field() const {
    return findAncestor<Vey_LayerHomeLandMain>();
}

void Vey_NodeHomeLandMachine::onMachineClikced() {
    if (displayOnly_) return;
    completeOpenTutorialStep();
    const Vey_HomeSteadMachine* machine = record();
    Vey_LayerHomeLandMain* screen = field();
    if (!machine || !screen) return;
    // The first state that fits decides: an empty machine opens the seeding, a growing one its
    // information, a mature one the harvest. In any other state the touch does nothing more.
    if (machine->canSeeding()) return screen->onMachineSeeding(machine_.number);
    if (machine->isGrowning()) return screen->onViewMachineInfo(machine_.number);
    if (machine->isMature()) screen->onTryCollect(machine_.number);
}

// Starts a chain: the flag stays set while sc_harvest finds the machine still mature after a
// reply, and each time the touch is repeated.
void Vey_NodeHomeLandMachine::onKeyHarvest() {
    oneKeyHarvest_ = true;
    onMachineClikced();
}

void Vey_NodeHomeLandMachine::onUnlockClicked() {
    if (displayOnly_) return;
    // A machine with a record is already unlocked, and it gets the same message as a friend's
    // machine.
    if (friendID_ != 0 || record()) return Zan_Message::showMessage("不可为好友解锁");
    if (Vey_LayerHomeLandMain* screen = field()) screen->onTryUnlockMachine(machine_.number);
}

void Vey_NodeHomeLandMachine::onUpRootClicked() {
    if (displayOnly_ || friendID_ != 0 || !record()) return;
    if (Vey_LayerHomeLandMain* screen = field()) screen->onTryUpRoot(machine_.number);
}

void Vey_NodeHomeLandMachine::onAddEnergyClicked() {
    // The reverse of uprooting: without a friend's id there is nobody to send the energy to.
    if (displayOnly_ || friendID_ == 0 || !record()) return;
    Zan_Message::showWait();
    homeland_.cs_homestead_addenergy(friendID_, static_cast<uint8_t>(machine_.number));
}

// The field screen has applied the harvest before this.
void Vey_NodeHomeLandMachine::sc_harvest(const HomeSteadHarvestReply&) {
    // The reply isn't checked for its number, so a harvest of another machine comes here too; the
    // flag keeps machines outside a chain from reacting.
    if (!oneKeyHarvest_) return;
    if (isMature()) return onMachineClikced();
    // No longer mature, so the chain ends and later touches harvest once.
    oneKeyHarvest_ = false;
}

void Vey_NodeHomeLandMachine::onExit() {
    // The callback is removed before the base class leaves, so a timeline that ends afterwards
    // can't start a new animation on a node that has left the scene.
    timelines()->setOnComplete({});
    Vey_FunctionMainWnd::onExit();
}
