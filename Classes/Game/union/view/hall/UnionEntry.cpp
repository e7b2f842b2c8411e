/*
 * Builds the union's round buttons from constant descriptions. Each class hands its description to
 * UnionEntry, which loads the layout and subscribes to the listed replies; a redraw calls the
 * description's functions again to set the look, the mark and the badge. A tap runs through
 * onEntranceClicked to open only while the entry is enabled, and from there to onTap. The bar's
 * buttons override open instead and act on the frame above them, two of them after a request and
 * its reply.
 */
#include "Game/union/view/hall/UnionEntry.h"

#include "Common/text/Format.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/player/data/RoleMessages.h"
#include "Game/player/data/TaskMessages.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/worshipTasks.h"
#include "Game/player/openUnion.h"
#include "Game/player/view/entries/EntryWnd.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/union/data/UnionChapterMessages.h"
#include "Game/union/data/Zan_UnionManager.h"
#include "Game/union/view/hall/Zan_LayerUnionCommand.h"
#include "Game/union/view/unionWindows.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

Zan_UnionManager& unions() {
    return *Zan_UnionManager::getInstance();
}

const Vey_FunctionItem* functionItem(int type) {
    return Vey_FunctionConfigure::getInstance()->queryFunctionItemByType(type);
}

bool reachedNeedLevel(int type) {
    const Vey_FunctionItem* item = functionItem(type);
    // A function without a row in the table counts as reached. With a need level of 30, level 29
    // fails and 30 passes.
    return !item || Zan_RoleData::getInstance()->getLevel() >= item->needLevel;
}

/// Worships are left for the player and for the union today, or the union task waits for the player.
bool worshipWaits() {
    const Zan_UnionManager& manager = unions();
    // Both counts need room: with 1 of 3 for the player but 10 of 10 for the union, only the task
    // below can still raise the mark.
    if (manager.getPWorshipTimes() < manager.getPWorshipLimit() &&
        manager.getTWorshipTimes() < manager.getTWorshipLimit())
        return true;
    const Vey_TaskServerData* task = firstWorshipTask();
    return task && (task->status == TaskStatus::inProgress || task->status == TaskStatus::claimable);
}

/// The request count for a member with a title.
int waitingRequests() {
    const Vey_FamilyMember* own = unions().getMyFamilyInfo();
    // Plain members, and a player whose own record is absent, get 0, which hides the badge.
    if (!own || own->familyTitle == UnionTitle::member) return 0;
    return static_cast<int>(unions().getRequestList().size());
}

// The descriptions hold spans over these arrays, not copies, so the arrays must outlive them; at
// namespace scope they do.
constexpr MessageId worshipNews[] = {familyWorshipChallengeReply, TaskOperateReply::id,
                                     TaskNotifyChange::id,        FamilyPersonalWorshipUpdate::id,
                                     TaskWorshipRewardNum::id,    FamilyUnionWorshipUpdate::id,
                                     RoleUpdateLevel::id};
constexpr MessageId requestNews[] = {FamilyAgreeJoinResult::id, FamilyRefuseJoinResult::id,
                                     FamilyRequestListReply::id, FamilyUpdate::id};

// The union is checked before the worships, so a player without one sees no mark even when a
// worship task waits.
constexpr UnionEntryDescription homeButton{
    .function = FunctionType::unionHall,
    .enabled = [] { return reachedNeedLevel(FunctionType::unionHall); },
    .hasNews = [] { return unions().hasUnion() && worshipWaits(); },
    .redrawOn = worshipNews,
    .onTap = [](UnionEntry&) { openUnion(); },
};

// No onTap is given, as Zan_NodeUnionButton::open handles the tap. The kind serves as the function
// row too, which is how open learns which button it is.
constexpr UnionEntryDescription barButton(int kind, int (*count)() = nullptr,
                                          std::span<const MessageId> redrawOn = {}) {
    return {.function = kind,
            .layout = "ccbfiles/obj_function_entrance1.ccbi",
            .count = count,
            .redrawOn = redrawOn};
}

// The order must follow Kind without gaps, because barButtonOf subtracts manage: log is 603 - 601
// = 2, the third entry.
constexpr UnionEntryDescription barButtons[] = {
    barButton(Zan_NodeUnionButton::manage),
    barButton(Zan_NodeUnionButton::members, waitingRequests, requestNews),
    barButton(Zan_NodeUnionButton::log),
    barButton(Zan_NodeUnionButton::back),
};

const UnionEntryDescription& barButtonOf(Zan_NodeUnionButton::Kind kind) {
    return barButtons[kind - Zan_NodeUnionButton::manage];
}

constexpr UnionEntryDescription worshipEntry{
    .function = FunctionType::unionWorship,
    .hasNews = worshipWaits,
    .redrawOn = worshipNews,
    .onTap = [](UnionEntry& entry) { openWorship(entry); },
};
constexpr UnionEntryDescription warEntry{
    .function = FunctionType::unionWar,
    .enabled = [] { return reachedNeedLevel(FunctionType::unionWar); },
    .onTap = [](UnionEntry& entry) { openUnionWar(entry); },
};
constexpr UnionEntryDescription technologyEntry{
    .function = FunctionType::unionTechnology,
    .onTap = [](UnionEntry& entry) { openTechnology(entry); },
};
constexpr UnionEntryDescription shopEntry{
    .function = FunctionType::unionShop,
    .enabled = [] { return reachedNeedLevel(FunctionType::unionShop); },
    .onTap = [](UnionEntry& entry) { openUnionShop(entry); },
};
constexpr MessageId chapterNews[] = {FamilyfightInstanceOpenStateReply::id,
                                     FamilyfightInstanceGetRewardResult::id};
constexpr UnionEntryDescription chapterEntry{
    .function = FunctionType::unionChapter,
    .hasNews = chapterRewardsWait,
    .redrawOn = chapterNews,
    .onTap = [](UnionEntry& entry) { openChapters(entry); },
};

}  // namespace

// The description is kept by reference, so it must outlive the entry; the ones here are namespace
// constants. It is set before loadLayout because bind reads it.
UnionEntry::UnionEntry(const UnionEntryDescription& description) : description_(description) {
    loadLayout(description.layout);
    setContentSize({});
    for (const MessageId id : description.redrawOn) redrawOn({id});
}

void UnionEntry::bind(LayoutBinder& layout) {
    layout.member("MenuIcon", icon_);
    layout.member("sprite_name", namePlate_);
    // The two layouts name their mark differently: obj_function_entrance1.ccbi has m_pNodeFlag3,
    // obj_function_entrance.ccbi has node_event.
    layout.member(description_.layout.ends_with("1.ccbi") ? "m_pNodeFlag3" : "node_event", mark_);
    layout.member("node_flag_2", badge_);
    layout.member("flag_2", badgeText_);
    layout.button("onEntranceClicked", &UnionEntry::onEntranceClicked);
}

void UnionEntry::onResetWnd() {
    if (!description_.enabled || description_.enabled()) {
        setEnable();
    } else {
        setDisable();
    }
    mark_->setVisible(description_.hasNews && description_.hasNews());
    const int count = description_.count ? description_.count() : 0;
    badge_->setVisible(count > 0);
    if (count <= 0) return;
    badgeText_->setText(shown::count(count));
    fitBadge(*badge_, *badgeText_);
}

void UnionEntry::showLook(bool enabled) {
    // Stored before the table is asked, so taps follow the new state even if no row supplies
    // pictures.
    enabled_ = enabled;
    const Vey_FunctionItem* item = functionItem(description_.function);
    if (!item) return;
    NSGameHelper::setMenuItemImage4AllState(icon_, enabled ? item->enableFile : item->disableFile);
    NSGameHelper::setSpriteFrameWithFrameCache(namePlate_, enabled ? item->nameEnable : item->nameDisable);
}

void UnionEntry::onEntranceClicked() {
    if (enabled_) return open();
    // A closed entry names its function and need level instead of opening; without a table row the
    // tap is only logged.
    if (const Vey_FunctionItem* item = functionItem(description_.function))
        Zan_Message::showMessage(format("%s将在%d级开放", item->functionName, item->needLevel));
    logInfo("function is not opened");
}

void UnionEntry::open() {
    if (description_.onTap) description_.onTap(*this);
}

Zan_NodeUinionEntry::Zan_NodeUinionEntry() : UnionEntry(homeButton) {}

Zan_NodeUnionButton::Zan_NodeUnionButton(Kind kind) : UnionEntry(barButtonOf(kind)) {}

// Outside a union frame the buttons do nothing. Members and log also ignore a tap while their own
// window is on show, which saves a needless request.
void Zan_NodeUnionButton::open() {
    auto* command = findAncestor<Zan_LayerUnionCommand>();
    if (!command) return;
    switch (getFunction()) {
        case manage: return command->openManager();
        case members:
            if (command->getLayerType() != Zan_LayerUnionCommand::memberManager) openMembers();
            return;
        case log:
            if (command->getLayerType() != Zan_LayerUnionCommand::unionLog) openLog();
            return;
        default: return command->leaveUnionHall();
    }
}

// The member manager opens knowing who may be impeached.
void Zan_NodeUnionButton::openMembers() {
    Zan_Message::showWait();
    // The listener is in place before the request goes out and removes itself on the first reply.
    // The frame is looked up only then, since the button may have left it during the wait.
    listen<FamilyImpeachListReply>([this](const FamilyImpeachListReply& reply) {
        stopListening(FamilyImpeachListReply::id);
        Zan_Message::removeALLMessage();
        if (!reply.succeeded()) return;
        if (auto* command = findAncestor<Zan_LayerUnionCommand>())
            command->goLayerType(Zan_LayerUnionCommand::memberManager, 0);
    });
    unions().cs_family_impeach_list();
}

// The log is not kept by the manager: the window shows the entries of this reply.
void Zan_NodeUnionButton::openLog() {
    Zan_Message::showWait();
    listen<FamilyGetLogListReply>([this](const FamilyGetLogListReply& reply) {
        stopListening(FamilyGetLogListReply::id);
        Zan_Message::removeALLMessage();
        auto* command = findAncestor<Zan_LayerUnionCommand>();
        // On a failure the player leaves the hall through the frame, or, with no frame, the union
        // screens are closed directly; no log window opens.
        if (reply.result != 0) {
            Zan_Message::showResult(familyLogListFailures, reply.result);
            if (command) return command->leaveUnionHall();
            return closeUnionScreens();
        }
        if (command) command->showLog(reply.entries);
    });
    unions().cs_family_get_log_list();
}

// These entrances keep UnionEntry::open, so their descriptions' onTap does the work.
Zan_NodeUnionWarEntry::Zan_NodeUnionWarEntry() : UnionEntry(warEntry) {}
Zan_NodeUnionOrz::Zan_NodeUnionOrz() : UnionEntry(worshipEntry) {}
Zan_NodeUnionTechnology::Zan_NodeUnionTechnology() : UnionEntry(technologyEntry) {}
Vey_UnionShopEntrance::Vey_UnionShopEntrance() : UnionEntry(shopEntry) {}
Zan_NodeUnionChapterEntry::Zan_NodeUnionChapterEntry() : UnionEntry(chapterEntry) {}
