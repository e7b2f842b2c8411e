/*
 * Runs the field screen around stead_, which points at the homestead on show, with isOwnField()
 * choosing between the player's controls and those for a friend's field. Handlers called by
 * machines, pet and dialogs open a further dialog or send a request through homeland_, and drawing
 * reads stead_ afresh. Paging either points stead_ back at the own homestead or asks for a
 * friend's, with paging_ holding off further drags meanwhile. The one-key harvest is a timer that
 * walks harvestIndex_ over the machines, one request at a time.
 */
#include "Game/homeland/view/field/Vey_LayerHomeLandMain.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/homeland/data/HomeRules.h"
#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/homeland/data/Vey_HomeLandManager.h"
#include "Game/homeland/data/openHomeHub.h"
#include "Game/homeland/view/field/Vey_LayerHomeLandRecord.h"
#include "Game/homeland/view/field/Vey_LayerHomelandPetList.h"
#include "Game/homeland/view/field/Vey_NodeHomeLandMachine.h"
#include "Game/homeland/view/field/Vey_NodeHomeLandPet.h"
#include "Game/monsters/data/NSGameHelperQueries.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/RoleMessages.h"
#include "Game/player/data/Zan_FriendManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/Vey_LayerChangeAni.h"
#include "Game/rewards/data/gainsList.h"
#include "Game/ui/Tutorial.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/ScrollView.h"
#include "engine/nodes/Label.h"

namespace {

// The names are the keys of the timers: the harvest is cancelled by the same name it was started
// with.
constexpr std::string_view dayTimer = "dayCheck";
constexpr std::string_view harvestTimer = "oneKeyHarvest";
// Shares of the scroll area's width: a drag must pass the first to turn the page, or reach the
// second if the view is already at rest.
constexpr float pageTurn = 0.2f;
constexpr float halfPage = 0.5f;
/// The error that has a text of its own here, and those after which a friend's field is asked again.
constexpr uint8_t busyError = 28;
constexpr uint8_t staleErrors[] = {16, 18};

}  // namespace

// The scroll view is made last, so whatever runs earlier must cope with scroll_ being null, as
// setScrollTouch does.
Vey_LayerHomeLandMain::Vey_LayerHomeLandMain(Vey_HomeLandInterface& homeland, Vey_HomeSteadData& stead)
    : homeland_(homeland), stead_(&stead) {
    listenToServer();
    loadLayout("ccbfiles/gui_main_homeland.ccbi");
    setCommandBarVisible(false);
    buildPet();
    onResetWnd();
    timers().every(dayTimer, 1, [this] { checkDay(); });
    // The timer's first call comes only after a second; this one checks the day at once.
    checkDay();
    buildPages();

    const Size area = scrollArea_->getContentSize();
    scroll_ = make<engine::ScrollView>(area, engine::ScrollDirection::horizontal);
    scroll_->setContainer(make<Layer>());
    // The container is just as large as the view, so there is nothing to scroll to. Any offset is
    // overscroll, and onScrolled reads it as a wish to turn the page.
    scroll_->getContainer()->setContentSize(area);
    // Lets touches go on to the machines and the pet, which share the area with the view.
    scroll_->setSwallowsTouches(false);
    // The field follows the finger, so that the page turns at a fifth of the width as the player sees it.
    scroll_->setOverscrollGive(1);
    scroll_->setOnScroll(guarded(this, [this] { onScrolled(); }));
    scrollArea_->addChild(scroll_);
    scroll_->setOffset({0, 0});
}

void Vey_LayerHomeLandMain::bind(LayoutBinder& layout) {
    layout.member("ttf_xunoutimes", matingTimes_);
    layout.member("ttf_energy", energyTimes_);
    layout.member("ttf_coin", coins_);
    layout.member("ttf_goldNum", diamonds_);
    layout.member("ttf_reputation", reputation_);
    layout.member("ttf_homename", homeName_);
    layout.members("node_machine{}", places_);
    layout.member("btn_addmonster", addMonster_);
    layout.member("btn_moveback", moveBack_);
    layout.member("btn_record", record_);
    layout.member("node_monster", monsterHolder_);
    layout.member("m_pSpriteLeft", left_);
    layout.member("m_pSpriteRight", right_);
    layout.member("m_pNodeScoller", scrollArea_);
    layout.member("m_pNodeOneKey", oneKey_);
    layout.member("m_pNodePackageFlag", packageFlag_);
    layout.member("m_pTextPackage", packageText_);
    layout.button("onLeftClicked", &Vey_LayerHomeLandMain::previousPage);
    layout.button("onRightClicked", &Vey_LayerHomeLandMain::nextPage);
    layout.button("onRuleClicked", [] { showFunctionRule(FunctionType::homeland); });
    layout.button("onOpenPackageClicked", [] {
        completeOpenTutorialStep();
        Vey_FunctionManager::getInstance()->goFunction(FunctionType::friends);
        NSGameFunction::CCFunctionInterface::removeUnusedResource();
    });
    layout.button("onCloseClick", &Vey_LayerHomeLandMain::onCloseClick);
    layout.button("onOnekeyClick", &Vey_LayerHomeLandMain::onOnekeyClick);
    layout.button("onTurnRightClicked", [] { Vey_LayerChangeAni::change2Target(FunctionType::home); });
    layout.button("onRecordLogClicked", &Vey_LayerHomeLandMain::onRecordLogClicked);
    layout.button("onMoveBackClicked", &Vey_LayerHomeLandMain::backToOwn);
    layout.button("onSelectMonsterClicked", &Vey_LayerHomeLandMain::onSelectMonsterClicked);
}

// Pages.

// Friends below the open level have no field to page to; they are passed over.
void Vey_LayerHomeLandMain::buildPages() {
    const Zan_FriendManager& friends = *Zan_FriendManager::getInstance();
    std::vector<const Zan_DataFriend*> people;
    for (const Zan_DataFriend& person : friends.getArrayFriend()) people.push_back(&person);
    // Page 0 is the player's own field, and showPage and the wrap-around count on it. With a limit
    // level of 20 and friends of levels 25, 12 and 30 in that order, the pages are own, 25 and 30;
    // if the last one's field is on show, shownPage_ becomes 2.
    pages_ = {Zan_RoleData::getInstance()->getUID()};
    shownPage_ = 0;
    oneKey_->setVisible(isOwnField());
    for (const Zan_DataFriend* person : orderFriends(std::move(people))) {
        if (person->level < homeland_.getConfigure().getLimitLevel()) continue;
        pages_.push_back(person->roleID);
        if (!isOwnField() && person->roleID == stead_->getRoleID())
            shownPage_ = static_cast<int>(pages_.size()) - 1;
    }
    left_->setVisible(pages_.size() > 1);
    right_->setVisible(pages_.size() > 1);
}

void Vey_LayerHomeLandMain::setScrollTouch(bool enabled) {
    if (scroll_) scroll_->setTouchEnabled(enabled);
}

// The fields that the pages turn through are one screen to the way back: a close from any of them leads
// where its own handler says, and not to the field that the first page turn left.
void Vey_LayerHomeLandMain::showPage(int index) {
    // The own homestead is at hand and can be shown at once, while a friend's has to be asked for
    // first.
    if (index == 0) return backToOwn();
    MainSceneLayer::trail().reopenAs({});
    homeland_.goFriendStead(pages_[static_cast<size_t>(index)]);
}

void Vey_LayerHomeLandMain::nextPage() {
    // With no other page to go to, touch is switched back on, because onScrolled switched it off
    // before calling.
    if (pages_.size() <= 1) return setScrollTouch(true);
    // Set before showPage, since the way to page 0 clears it again in backToOwn. For a friend's
    // page it stays set after this call, and drags are ignored until it is cleared.
    paging_ = true;
    const int last = static_cast<int>(pages_.size()) - 1;
    // Wraps around: with three pages, next from page 2 leads to 0, and previous from 0 leads to 2.
    showPage(shownPage_ >= last ? 0 : shownPage_ + 1);
}

void Vey_LayerHomeLandMain::previousPage() {
    if (pages_.size() <= 1) return setScrollTouch(true);
    paging_ = true;
    showPage(shownPage_ == 0 ? static_cast<int>(pages_.size()) - 1 : shownPage_ - 1);
}

// Shows the own homestead as it is stored, without waiting for the answer to the request sent
// here. stead_ must be switched before the pet is built, because that reads both the pet and whose
// field it is from stead_.
void Vey_LayerHomeLandMain::backToOwn() {
    shownPage_ = 0;
    paging_ = false;
    homeland_.cs_homestead_get_info();
    stead_ = &homeland_.getSelfHomeStead();
    oneKey_->setVisible(true);
    buildPet();
    dirty();
}

void Vey_LayerHomeLandMain::onScrolled() {
    // While the finger is down or a page is turning the offset is left alone, so the field is not
    // pulled back from under the finger.
    if (scroll_->isDragging() || paging_) return;
    const float x = scroll_->getOffset().x;
    const float width = scrollArea_->getContentSize().width;
    // The cast drops the fraction, so a distance below 1 counts as rest.
    const bool atRest = static_cast<int>(scroll_->getScrollDistance().x) == 0;
    // For an area 640 wide, an offset of -200 is past the 128 of a fifth and turns to the next
    // page while the view still moves. At rest the same offset does nothing, and only -320 or
    // beyond turns. The branch below mirrors this for the previous page.
    if (x < -pageTurn * width && !(atRest && x > -halfPage * width)) {
        scroll_->stopMoving();
        setScrollTouch(false);
        nextPage();
    } else if (x > pageTurn * width && !(atRest && x < halfPage * width)) {
        scroll_->stopMoving();
        setScrollTouch(false);
        previousPage();
    }
    // Brings the field back to the middle whether or not a page was turned.
    if (x != 0) scroll_->setOffset({0, 0});
}

// Drawing.

void Vey_LayerHomeLandMain::onResetWnd() {
    // Must come before redrawPlaces, which reaches the machines through machines_.
    buildMachines();
    redrawPlaces();
    redrawPet();
    redrawCounters();
    if (isOwnField()) moveBack_->setVisible(false);
    record_->setVisible(true);
    addMonster_->setVisible(isOwnField() && !pet_);

    const Zan_FriendManager& friends = *Zan_FriendManager::getInstance();
    // With no energy left to take, the flag goes whatever the friends could give.
    if (friends.getGetEnergyLastTimes() == 0) return packageFlag_->setVisible(false);
    if (std::ranges::any_of(friends.getArrayFriend(), &Zan_DataFriend::canGiveEnergy)) {
        packageFlag_->setVisible(true);
        packageText_->setVisible(false);
    }
}

void Vey_LayerHomeLandMain::buildMachines() {
    // 0 stands for the own field. builtOwner_ starts out empty, which differs from 0 too, so the
    // first call always builds.
    const uint32_t owner = isOwnField() ? 0 : stead_->getRoleID();
    const bool rebuild = builtOwner_ != owner;
    builtOwner_ = owner;
    for (int i = 0; i < Vey_HomeSteadData::machineCount; ++i) {
        Ref<Vey_NodeHomeLandMachine>& machine = machines_[static_cast<size_t>(i)];
        if (rebuild || !machine) {
            places_[static_cast<size_t>(i)]->removeAllChildren();
            machine = homeland_.createMachineByNumber(i + 1);
            // Places count from 0 and machine numbers from 1. A place that got no machine stays
            // empty, and the next reset tries it again.
            if (!machine) continue;
            addCentered(*places_[static_cast<size_t>(i)], machine);
        }
        // Done for machines that were kept as well, so that they follow the homestead stead_
        // points at now.
        machine->setFriendID(owner);
        machine->activateMachine(stead_);
    }
}

void Vey_LayerHomeLandMain::redrawPlace(int number) {
    Vey_NodeHomeLandMachine* machine = machineAt(number);
    if (!machine) return;
    machine->redraw();
    machine->setMaxUnlockNumber(static_cast<uint8_t>(stead_->getMaxMunberUnlocked()));
}

Vey_NodeHomeLandMachine* Vey_LayerHomeLandMain::machineAt(int number) const {
    const Ref<Vey_NodeHomeLandMachine>* machine = elementAt(machines_, number - 1);
    return machine ? machine->get() : nullptr;
}

void Vey_LayerHomeLandMain::redrawPlaces() {
    for (int number = 1; number <= Vey_HomeSteadData::machineCount; ++number) redrawPlace(number);
}

void Vey_LayerHomeLandMain::redrawCounters() {
    // The counts and the money are the player's own on a friend's field too; only the name follows
    // the field on show.
    const Vey_HomeSteadInformation& own = homeland_.getSelfHomeLandInfo();
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    matingTimes_->setText(shown::count(own.matingTimes));
    energyTimes_->setText(shown::count(own.energyTimes));
    // A negative amount of coins is shown as 0.
    NSGameHelper::LabelFormatNumber(coins_, std::max<int64_t>(role.getCoin(), 0));
    // The diamonds in full, as the header shows them: shortened to ten thousands, 52,000 read 5万.
    diamonds_->setText(shown::count(static_cast<long long>(role.getDiamonds())));
    reputation_->setText(shown::count(role.getReputation()));
    homeName_->setText(isOwnField() ? getText("20000277")
                                    : stead_->information.roleName + getText("20000278"));
}

// The pet.

void Vey_LayerHomeLandMain::buildPet() {
    monsterHolder_->removeAllChildren();
    // The result may be null, and then the own field offers the button for adding a pet.
    pet_ = Vey_NodeHomeLandPet::create(homeland_, stead_->information, isOwnField());
    if (pet_) addCentered(*monsterHolder_, pet_);
    addMonster_->setVisible(!pet_ && isOwnField());
}

void Vey_LayerHomeLandMain::redrawPet() {
    if (!pet_) return buildPet();
    // The own field tells by the unique id whether there is a pet, a friend's by the type id.
    // While there is one, the existing node is redrawn, not replaced.
    if (isOwnField() ? stead_->information.monsterUID != 0 : stead_->information.monsterTypeId != 0)
        return pet_->redraw();
    pet_->removeFromParent();
    pet_ = nullptr;
    addMonster_->setVisible(isOwnField());
}

bool Vey_LayerHomeLandMain::compareGerForSelect(uint64_t first, uint64_t second) {
    const Zan_GerManager& monsters = *Zan_GerManager::getInstance();
    const GerData* a = monsters.getGerDataByUID(first);
    const GerData* b = monsters.getGerDataByUID(second);
    if (!a || !b) return false;
    const auto key = [&](const GerData& monster) {
        return std::tuple(monsters.getGerTemplateStarByUID(monster.gerID), monster.quallity, monster.level);
    };
    // Tuples compare from the left, so a monster of star 5, rank 1, level 10 goes before one of
    // star 4, rank 9, level 60. Equal keys give false, as a sort requires, and the stable sort
    // leaves such monsters in the order they came.
    return key(*a) > key(*b);
}

void Vey_LayerHomeLandMain::onSelectMonsterClicked() {
    // The same button has two jobs: on a friend's field it asks for mating if that is allowed, on
    // the own field it opens the pet list.
    if (!isOwnField()) {
        if (!stead_->information.getCanMating()) return;
        Zan_Message::showWait();
        return homeland_.cs_homestead_mating(stead_->getRoleID());
    }
    completeOpenTutorialStep();
    std::vector<uint64_t> candidates = NSGameHelper::getAllValideMonstersUidFromGerManager();
    std::ranges::stable_sort(candidates, compareGerForSelect);
    const auto list = make<Vey_LayerHomelandPetList>(std::move(candidates), stead_->information.monsterUID);
    list->setTitle("选择守护精灵");
    pushLayer(list, Push::onTop);
}

void Vey_LayerHomeLandMain::onSelectedMonster(uint64_t gerID) {
    // Picking the pet that is already in place sends nothing.
    if (!isOwnField() || gerID == 0 || gerID == stead_->information.monsterUID) return;
    changePet(gerID);
}

void Vey_LayerHomeLandMain::onCancelSelectedMonster(uint64_t gerID) {
    if (!isOwnField() || gerID == 0) return;
    // An id of 0 asks for no pet at all; gerID serves only for the check above.
    changePet(0);
}

// The pet is redrawn when the server has taken the change.
void Vey_LayerHomeLandMain::changePet(uint64_t gerID) {
    // The listener is in place before the request goes out, and it removes itself with the first
    // reply, so each change is answered once.
    listen<HomeSteadChangeGerReply>([this](const auto&) {
        stopListening(HomeSteadChangeGerReply::id);
        Zan_Message::removeALLMessage();
        redrawPet();
    });
    Zan_Message::showWait();
    homeland_.cs_homestead_change_ger(gerID);
}

void Vey_LayerHomeLandMain::onTryMating() {
    // The dialog may come back null, and then nothing opens; the other dialogs made by homeland_
    // are checked in the same way.
    if (Ref<Zan_LayerWindow> remind = homeland_.createMattingRemindDialog()) pushLayer(remind, Push::onTop);
}

void Vey_LayerHomeLandMain::onMattingConform() {
    if (isOwnField()) return;
    Zan_Message::showWait();
    homeland_.cs_homestead_mating(stead_->getRoleID());
}

// Machines.

void Vey_LayerHomeLandMain::onMachineSeeding(int number) {
    if (!isOwnField()) return;
    if (Ref<Zan_LayerWindow> seeds = homeland_.createChooseSeedDialog(number)) pushLayer(seeds, Push::onTop);
}

void Vey_LayerHomeLandMain::onSelectedSeed(uint16_t seedTypeID, int number) {
    if (!isOwnField()) return;
    Zan_Message::showWait();
    homeland_.cs_homestead_seeding(static_cast<uint8_t>(number), seedTypeID);
}

void Vey_LayerHomeLandMain::onTryUnlockMachine(int number) {
    if (!isOwnField()) return;
    if (Ref<Zan_LayerWindow> remind = homeland_.createUnlockMachineRemindDialog(number))
        pushLayer(remind, Push::onTop);
}

void Vey_LayerHomeLandMain::onUnlockMachineConform(int number) {
    if (!isOwnField()) return;
    Zan_Message::showWait();
    homeland_.cs_homestead_unlock_machine(static_cast<uint8_t>(number));
}

void Vey_LayerHomeLandMain::onTryCollect(int number) {
    if (!isOwnField()) return;
    // The wait starts before the request is sent. If it is let go, the one-key harvest stops too,
    // so its timer does not go on for a reply that never came.
    harvest_.await(Zan_Message::usualWaitSeconds);
    harvest_.onLetGo([this] { stopHarvest(); });
    homeland_.cs_homestead_harvest(static_cast<uint8_t>(number));
}

void Vey_LayerHomeLandMain::onViewMachineInfo(int number) {
    // Open on a friend's field as well, so the homestead on show is handed over along with the
    // number.
    if (Ref<Zan_LayerWindow> information = homeland_.createMachineInfoByNumber(*stead_, number))
        pushLayer(information, Push::onTop);
}

void Vey_LayerHomeLandMain::onTryUpRoot(int number) {
    // The confirmation reads the member when the player agrees, so it sends the number asked about
    // last.
    uprootNumber_ = number;
    Zan_Message::showConfirm({.title = "提示：",
                              .text = "主人，终止提炼能源会让所有原料报废，请问是否继续",
                              .cancel = "取消",
                              .onOk = guarded(this, [this] {
                                  Zan_Message::showWait();
                                  homeland_.cs_homestead_uproot_seed(static_cast<uint8_t>(uprootNumber_));
                              })});
}

// One-key harvest.

void Vey_LayerHomeLandMain::onOnekeyClick() {
    // Any index other than idle means that a harvest is running, and a second tap is ignored.
    if (!isOwnField() || harvestIndex_ != idle) return;
    if (std::ranges::none_of(machines_, [](const auto& machine) { return machine && machine->isMature(); }))
        return Zan_Message::showMessage("炼金炉正在生产中，生产完毕才能进行收获！");
    // Must be set before the first step, which would take idle for the end and stop at once. That
    // step is called directly, so the first crop does not wait half a second for the timer.
    harvestIndex_ = 0;
    timers().every(harvestTimer, 0.5f, [this] { harvestStep(); });
    harvestStep();
}

// Moves to the next ripe machine and asks for its crop, at most one per call. With machines 2 and
// 5 ripe, the first step passes index 0, asks at index 1 and returns. Later ticks come back to
// index 1 while that machine is still ripe, without asking again as long as it is pending. Once it
// is no longer ripe, the index runs on to 4, and after the last machine the harvest stops. The
// index never goes back, so a crop that ripens behind it is left.
void Vey_LayerHomeLandMain::harvestStep() {
    while (harvestIndex_ < idle) {
        Vey_NodeHomeLandMachine* machine = machines_[static_cast<size_t>(harvestIndex_)].get();
        if (machine && machine->isMature()) {
            if (!machine->isHarvestPending()) machine->onKeyHarvest();
            return;
        }
        ++harvestIndex_;
    }
    stopHarvest();
}

// Called at the end of a run, when a harvest request is let go and on errors, whether or not a run
// is going on. The pending marks must go: a ripe machine still marked would not be asked again,
// and the next run would wait at it.
void Vey_LayerHomeLandMain::stopHarvest() {
    timers().cancel(harvestTimer);
    harvestIndex_ = idle;
    for (const auto& machine : machines_) {
        if (machine) machine->clearHarvestPending();
    }
}

// Buttons.

void Vey_LayerHomeLandMain::onRecordLogClicked() {
    // The own log is at hand and opens directly; a friend's has to be requested first.
    if (isOwnField()) {
        if (Ref<Zan_LayerWindow> records = homeland_.craeteRecordLogDialog(homeland_.getLogs()))
            pushLayer(records, Push::onTop);
        return;
    }
    Zan_Message::showWait();
    homeland_.cs_homestead_get_friend_log(stead_->getRoleID());
}

// A friend's home hub can open only once his home has been answered.
void Vey_LayerHomeLandMain::onCloseClick() {
    if (isOwnField()) return openHomeHub(0);
    Vey_HomeLandManager& home = *Vey_HomeLandManager::getInstance();
    const uint32_t friendID = stead_->getRoleID();
    // The answer must belong to this very friend, as the stored one may be left from another.
    // Otherwise the home is asked for and the field stays open.
    if (home.getFrindInfo().answeredRoleID == friendID && home.getFriendState()) return openHomeHub(friendID);
    home.cs_home_get_friend(friendID);
}

void Vey_LayerHomeLandMain::checkDay() {
    const uint32_t now = serverTime();
    if (!isNewDay(homeland_.getLastTime(), now)) return;
    Zan_Message::showWait();
    // Stored before the answer arrives; otherwise the timer would find a new day every second and
    // send the request again each time.
    homeland_.setLastTime(now);
    homeland_.cs_homestead_get_info();
}

// Takes back whatever a failed request left in place: the harvest wait, the wait message, the page
// turn, the blocked touch and the one-key run. The old messages are removed before the error is
// shown, or it would be removed with them.
void Vey_LayerHomeLandMain::onError(uint8_t code) {
    harvest_.end();
    Zan_Message::removeALLMessage();
    // Whatever waited for the answer may go on.
    paging_ = false;
    setScrollTouch(true);
    stopHarvest();
    if (code == busyError) return Zan_Message::showMessage(getText("50000083"));
    Zan_Message::showMessage(getHomeSteadError(code));
    // Only a friend's field is asked for again, and only after the listed codes.
    if (!isOwnField() && std::ranges::find(staleErrors, code) != std::end(staleErrors))
        homeland_.cs_homestead_get_friend_info(stead_->getRoleID());
}
