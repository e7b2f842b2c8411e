/*
 * Draws one hub building from the home's current or visited stage and routes taps by a description
 * of function pointers and flags. The constructor shows the picture first and then, on the own
 * home only, asks needsPlayer whether to add a warning mark. After a level raise, refreshLevelUp
 * updates the digits at once and swaps the picture when the "change" timeline ends. The small
 * subclasses at the end only choose a description, except the Moteng, which waits for a server
 * answer before it opens.
 */
#include "Game/homeland/view/hub/HomeBuildingEntry.h"

#include "Common/net/Messaging.h"
#include "Common/text/Format.h"
#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/homeland/data/Vey_HomeLandManager.h"
#include "Game/homeland/view/openHomeWindows.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

// Marks the picture among the entry's children, so showBuilding can replace it without removing a
// warning mark added beside it.
constexpr int buildingTag = 0;
constexpr std::string_view warningLayout = "ccbfiles/obj_home_warning.ccbi";

bool ownFieldNeedsPlayer() {
    const auto& machines = findEntrance<Vey_HomeLandInterface>()->getSelfHomeStead().machines;
    return std::ranges::any_of(machines, [](const Vey_HomeSteadMachine& machine) {
        // One machine is enough: either it can take a seed or its crop is ripe.
        return machine.canSeeding() || machine.isMature();
    });
}

bool productionEnded() {
    const uint32_t now = serverTime();
    return std::ranges::any_of(
        Vey_HomeLandManager::getInstance()->getCirrusList(),
        [now](const Vey_HomeCirrusData& level) { return level.timeStamp != 0 && level.timeStamp <= now; });
}

bool taskWaits() {
    const auto waits = [](const Vey_HomeTaskData& task) {
        return task.state == HomeTaskState::notStarted || task.state == HomeTaskState::posted;
    };
    Vey_HomeLandManager& home = *Vey_HomeLandManager::getInstance();
    // The bounty list is searched only when the ordinary list has no waiting task.
    return std::ranges::any_of(home.getTaskList(), waits) ||
           std::ranges::any_of(home.getBountyTaskList(), waits);
}

void enterField(uint32_t roleID) {
    auto* homeland = findEntrance<Vey_HomeLandInterface>();
    // Role id 0 stands for the player's own home, here as in the whole widget.
    if (roleID == 0) return homeland->onGoldFactoryEntryClicked(nullptr);
    homeland->goFriendStead(roleID);
}

void enterTaskHall(uint32_t roleID) {
    if (roleID != 0) return Zan_Message::showMessage("不能查看好友任务大厅");
    openTaskHall();
}

// Each entry keeps a reference to its description, so these must live as long as the program; a
// temporary passed to the constructor would leave the reference dangling.
constexpr HomeBuildingDescription goldFactory{.building = HomeBuilding::goldFactory,
                                              .keepsLastLevel = false,
                                              .warnsInTip = false,
                                              .needsPlayer = ownFieldNeedsPlayer,
                                              .onTap = enterField};
constexpr HomeBuildingDescription taskHall{.building = HomeBuilding::taskHall,
                                           .keepsLastLevel = true,
                                           .warnsInTip = false,
                                           .needsPlayer = taskWaits,
                                           .onTap = enterTaskHall};
// onTap may be null here because Vey_NodeHomeMoTengEntry overrides onFunctionClick, the one place
// that calls it.
constexpr HomeBuildingDescription moteng{.building = HomeBuilding::moteng,
                                         .keepsLastLevel = true,
                                         .warnsInTip = true,
                                         .needsPlayer = productionEnded,
                                         .onTap = nullptr};

}  // namespace

HomeBuildingEntry::HomeBuildingEntry(const HomeBuildingDescription& description, uint32_t roleID)
    : roleID_(roleID), description_(description) {
    // Must come before the warning, which is placed by the content size that showBuilding sets.
    // For a picture of 200 by 100 the mark lands at 164, 88.
    showBuilding();
    if (!isOwnHome() || !description.needsPlayer()) return;
    const Ref<Node> warning = loadResource(warningLayout);
    if (!warning) return;
    if (description.warnsInTip) {
        tip_->addChild(warning);
        return;
    }
    // Over the building's top right corner.
    warning->setPosition({getContentSize().width * 0.82f, getContentSize().height * 0.88f});
    addChild(warning);
}

const Vey_HomeLandFunctionData* HomeBuildingEntry::building() const {
    Vey_HomeLandManager& home = *Vey_HomeLandManager::getInstance();
    const Vey_HomeLandStateData* stage = isOwnHome() ? home.getNowState() : home.getFriendState();
    // The result points into the manager's data and is looked up afresh by each caller, not kept.
    return stage ? stage->getFunction(description_.building) : nullptr;
}

void HomeBuildingEntry::bind(LayoutBinder& layout) {
    layout.member("m_pChangeImage", changeImage_);
    layout.member("m_pNodeLevelUp", levelUp_);
    layout.member("m_pLevel", level_);
    layout.member("m_pNodeTip", tip_);
    layout.member("m_pNodeFight", fight_);
    layout.member("m_pNodeTask", task_);
    layout.member("m_pNum0", tens_);
    layout.member("m_pNum1", units_);
    layout.button("onFunctionClick", [this] { onFunctionClick(); });
}

// An unknown stage, building or level shows nothing, and the hub stays usable.
void HomeBuildingEntry::showBuilding() {
    // The constness is cast away only to store lastLevel below.
    auto* shown = const_cast<Vey_HomeLandFunctionData*>(building());
    const Vey_HomeLandFunctionLevel* row = shown ? shown->getLevelRow(shown->level) : nullptr;
    if (!row) return logInfo("the home has no picture for building {}", description_.building);
    // Written only while it is 0, so the first level shown is kept as the mark to compare with,
    // and a later redraw doesn't overwrite it.
    if (isOwnHome() && description_.keepsLastLevel && shown->lastLevel == 0) shown->lastLevel = shown->level;

    removeChildByTag(buildingTag);
    const Ref<Node> picture = loadResource("ccbfiles/" + row->functionFile);
    if (!picture) return;
    // Remembered so that refreshLevelUp can tell whether a new level brings another picture.
    shownFile_ = row->functionFile;
    timelines_ = Timelines::of(picture);
    // The building's layout is anchored at its middle.
    const Size size = picture->getContentSize();
    // The entry takes the size of its picture, and the picture is then put at half that size to
    // fill it exactly.
    setContentSize(size);
    picture->setPosition({size.width / 2, size.height / 2});
    addChild(picture, 0, buildingTag);
    showLevel(shown->level);
    changeImage_->setVisible(false);
    levelUp_->setVisible(false);
}

void HomeBuildingEntry::showLevel(int level) {
    NSGameHelper::showTwoNumerals(tens_, units_, level);
}

void HomeBuildingEntry::refreshLevelUp() {
    const Vey_HomeLandFunctionData* shown = building();
    const Vey_HomeLandFunctionLevel* row = shown ? shown->getLevelRow(shown->level) : nullptr;
    if (!row) return;
    // The digits follow the level even when the picture stays the same and the method ends two
    // lines below.
    showLevel(shown->level);
    levelUp_->setVisible(false);
    if (row->functionFile == shownFile_ || !timelines_) return;
    // The callback is set before the timeline starts, and it reads the building again because the
    // level may have moved on during the animation. showBuilding then replaces the picture
    // together with its timelines.
    timelines_->setOnComplete(guarded(this, [this] {
        showBuilding();
        if (const Vey_HomeLandFunctionData* raised = building()) level_->setText(shown::level(raised->level));
    }));
    timelines_->play("change");
}

void HomeBuildingEntry::onExit() {
    Zan_LayerWindow::onExit();
    // Drops the callback, so a timeline that outlasts the entry on screen can't redraw it.
    if (timelines_) timelines_->setOnComplete({});
}

Vey_NodeHomeGoldFactoryEntry::Vey_NodeHomeGoldFactoryEntry(uint32_t roleID)
    : HomeBuildingEntry(goldFactory, roleID) {}

Vey_NodeHomeTaskEntry::Vey_NodeHomeTaskEntry(uint32_t roleID) : HomeBuildingEntry(taskHall, roleID) {}

Vey_NodeHomeMoTengEntry::Vey_NodeHomeMoTengEntry(uint32_t roleID) : HomeBuildingEntry(moteng, roleID) {}

// The home page also asks for the levels, so the window opens only on the answer to this tap.
void Vey_NodeHomeMoTengEntry::onFunctionClick() {
    if (!isOwnHome()) return Zan_Message::showMessage("不能查看好友魔藤");
    // Listening starts before the request is sent. The first answer ends it, so later answers,
    // which other windows may ask for, don't open the Moteng again.
    listen<HomeCirrusInfoReply>([this](const HomeCirrusInfoReply&) {
        stopListening(HomeCirrusInfoReply::id);
        Zan_Message::removeALLMessage();
        openMoteng();
    });
    Vey_HomeLandManager::getInstance()->cs_home_cirrus_info();
}

Vey_NodeHomeLandMineEntry::Vey_NodeHomeLandMineEntry() {
    // Loads a fixed layout and has no level, warning or tap of its own.
    loadLayout("ccbfiles/obj_home_gold01.ccbi");
}
