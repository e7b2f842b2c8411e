/*
 * Fills the group windows from three sources: lists that the entrance already holds, history pages
 * asked of the server, and fights that the server pushes. The player list sends a request only
 * when the entrance has no list yet. In the history, drawing a row near the end asks for the next
 * page, and that page's arrival causes the next drawing. The live window reports to the server as
 * it enters and leaves, and turns each push into items before it redraws.
 */
#include "Game/pvp/race/view/RaceGroupWindows.h"

#include "Common/text/Format.h"
#include "Game/pvp/race/Vey_PerfectRaceInterface.h"
#include "Game/pvp/race/data/RaceRules.h"
#include "Game/pvp/race/view/RaceCells.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/nodes/Label.h"

namespace {

/// The step of the last fight that was given its round's title: it outlives every live window, so that one
/// reopened during a round starts without the title again.
uint8_t lastRound = 0;

}  // namespace

// The players of a group

Vey_LayerGroupPlayerList::Vey_LayerGroupPlayerList(int group) : group_(group) {
    loadLayout("ccbfiles/gui_kingrace_team.ccbi");
    title_->setText(std::string("第") + shown::count(group) + "组");
}

bool Vey_LayerGroupPlayerList::setDataSource(NSGameFunction::CCFunctionDataSource* source) {
    auto* entrance = dynamic_cast<Vey_PerfectRaceInterface*>(source);
    race_ = entrance;
    if (entrance) requestPlayerList(group_);
    return entrance != nullptr;
}

void Vey_LayerGroupPlayerList::bind(LayoutBinder& layout) {
    layout.member("node_container", container_);
    layout.member("ttf_grouptitle", title_);
    layout.button("onCloseClick", [this] {
        if (Vey_PerfectRaceInterface* entrance = race_.get()) entrance->onEntryClicked(this);
    });
    layout.button("onViewRaceRecord", [this] {
        if (Vey_PerfectRaceInterface* entrance = race_.get())
            replaceLayer(entrance->createGroupRecordDialogByGroupID(group_), BackStack::keep);
    });
}

// Uses the entrance without a check, so it may be called only while race_ is set; setDataSource
// calls it after the cast has succeeded.
void Vey_LayerGroupPlayerList::requestPlayerList(int group) {
    Vey_PerfectRaceInterface* entrance = race_.get();
    if (entrance->queryFightPlayerListByGroupId(group)) return dirty();
    Zan_Message::showWait();
    // The listener is put on before the request goes out, and the reply takes it off again.
    listen(&Vey_LayerGroupPlayerList::sc_race_fight_list);
    entrance->cs_race_fight_list(static_cast<uint8_t>(group));
}

// The reply itself is not read: the redraw asks the entrance for the group's list again.
void Vey_LayerGroupPlayerList::sc_race_fight_list(const RaceFightListReply& /*reply*/) {
    stopListening(RaceFightListReply::id);
    Zan_Message::removeALLMessage();
    dirty();
}

void Vey_LayerGroupPlayerList::onResetWnd() {
    const Vey_PerfectRaceInterface* entrance = race_.get();
    const auto* fighters = entrance ? entrance->queryFightPlayerListByGroupId(group_) : nullptr;
    // With no list yet the rows stay as they are, and the reply brings another redraw.
    if (!fighters) return;
    rows_.show(container_, *fighters,
               [](const Vey_RaceFighter& fighter) { return make<Vey_NodePerfectRacePlayer>(fighter); });
}

// A group's fights

Ref<Vey_LayerGroupHistoryRecord> Vey_LayerGroupHistoryRecord::create(int group) {
    // The constructor takes its group unchecked, so this is where a number that is no group is
    // turned away.
    if (!race::isGroup(group)) return nullptr;
    return make<Vey_LayerGroupHistoryRecord>(group);
}

Vey_LayerGroupHistoryRecord::Vey_LayerGroupHistoryRecord(int group) : selectedGroup_(group) {
    loadLayout("ccbfiles/gui_kingrace_rp_0.ccbi");
    listen(&Vey_LayerGroupHistoryRecord::sc_race_history);
}

void Vey_LayerGroupHistoryRecord::bind(LayoutBinder& layout) {
    layout.member("node_container", container_);
    layout.member("ttf_grouptitle", title_);
    bindHistoryButtons(layout);
    layout.button("onGruopClicked", [this](Node* sender) {
        if (race::isGroup(sender->getTag())) selectGroup(sender->getTag());
    });
}

// Starts the chosen group from its first page with an empty list. outstanding_ is deliberately not
// reset: a request for the previous group may still be open, and its reply will count it down.
// lastStep_ needs no reset, as each accepted page sets it.
void Vey_LayerGroupHistoryRecord::selectGroup(int group) {
    selectedGroup_ = group;
    loaded_ = 0;
    allLoaded_ = false;
    items_.clear();
    rows_.setScroll(0);
    requestPage(0);
    dirty();
}

void Vey_LayerGroupHistoryRecord::requestPage(uint16_t firstIndex) {
    Vey_PerfectRaceInterface* entrance = race();
    if (!entrance) return;
    // Counted up before the send, so that the other rows made in the same drawing do not ask for
    // the same page.
    ++outstanding_;
    entrance->cs_race_history(0, static_cast<uint8_t>(selectedGroup_), firstIndex, pageSize);
}

void Vey_LayerGroupHistoryRecord::sc_race_history(const RaceHistoryReply& reply) {
    Zan_Message::removeALLMessage();
    // A page of a group that is no longer chosen still answers a request.
    outstanding_ = std::max(outstanding_ - 1, 0);
    if (reply.group != selectedGroup_) return;
    lastStep_ = reply.lastStep;
    // Counts fights, not rows, because the next request starts at a fight's index. Twenty fights
    // under two titles make 22 items, yet the next page starts at 20.
    loaded_ = static_cast<uint16_t>(loaded_ + reply.records.size());
    // Else the rows near the end, which the redraw builds again, would ask for the empty page after it.
    allLoaded_ = reply.records.size() < pageSize;
    for (const Vey_RaceRecord& fight : reply.records) {
        // A title goes in where the step rises by exactly one. With lastStep_ at 2, the first
        // fight of step 3 brings its title, and the next fight of step 3 brings none, since
        // lastStep_ is 3 by then.
        if (fight.step == lastStep_ + 1) {
            // Step 1 decides who leaves the group, so the winner's line stands above the title and
            // the fight.
            if (fight.step == 1)
                items_.emplace_back(format("-----恭喜%s小组出线,进入决赛-----", getResult(fight).winnerName));
            items_.emplace_back(std::string(race::groupRoundTitle(fight.step)));
        }
        items_.emplace_back(fight);
        lastStep_ = fight.step;
    }
    dirty();
}

void Vey_LayerGroupHistoryRecord::onResetWnd() {
    title_->setText(std::string(race::groupTitle(selectedGroup_)));
    // Once the server has said that the group has fought no one yet.
    rows_.setSaysNothing(allLoaded_ ? "本组还没有战报" : "");
    showItems(*container_);
}

// The next page is asked for as the rows near the end of what has come, once a whole page has.
void Vey_LayerGroupHistoryRecord::onRowMade(size_t index) {
    // Asks only from the last twenty rows, and only with no request open. With 22 items, rows 0
    // and 1 ask for nothing, while row 2 gives 2 + 20 = 22 and does.
    if (allLoaded_ || outstanding_ > 0 || index + pageSize < items_.size()) return;
    requestPage(loaded_);
}

// The live group

Vey_LayerGroupRecordLive::Vey_LayerGroupRecordLive() {
    loadLayout("ccbfiles/gui_kingrace_going.ccbi");
    // The call goes through the virtual method, so a derived live window handles the push in its
    // own override while this listener stays the only one needed.
    listen<RaceNewFight>([this](const RaceNewFight& fight) { onFightPushed(fight); });
    redrawOn({RaceNewStatus::id});
}

void Vey_LayerGroupRecordLive::bind(LayoutBinder& layout) {
    layout.member("node_container", container_);
    layout.member("label_group", status_);
    layout.button("onCloseClick", &Vey_LayerGroupRecordLive::backToRace);
}

// The server is told after the base has entered; onExit goes the other way round and tells it
// before the base leaves.
void Vey_LayerGroupRecordLive::onEnter() {
    RaceRecordWindow::onEnter();
    if (Vey_PerfectRaceInterface* entrance = race()) entrance->cs_race_enter();
}

void Vey_LayerGroupRecordLive::onExit() {
    if (Vey_PerfectRaceInterface* entrance = race()) entrance->cs_race_leave();
    RaceRecordWindow::onExit();
}

void Vey_LayerGroupRecordLive::onFightPushed(const Vey_RaceRecord& fight) {
    // A group number above the last group belongs to no group fight and adds no row here.
    if (fight.groupId > race::groupCount) return;
    if (fight.step != lastRound) {
        lastRound = fight.step;
        items_.emplace_back(std::string(race::groupRoundTitle(fight.step)));
    }
    items_.emplace_back(fight);
    if (fight.step == 1) {
        // The winner is read from the first round alone, and the line goes below the fight it
        // speaks of.
        const std::string& winner = fight.firstRoundWonByAttacker() ? fight.atkName : fight.defName;
        items_.emplace_back(format("恭喜%s在第%d组出线，进入决赛阶段", winner, fight.groupId));
    }
    // One row goes for each push, however many it brought.
    if (items_.size() > mostItems) items_.erase(items_.begin());
    dirty();
}

void Vey_LayerGroupRecordLive::onResetWnd() {
    showItems(*container_);
    // The newest fight is the last row, so the scroll must follow the building of the rows.
    rows_.scrollToEnd();
    if (const Vey_PerfectRaceInterface* entrance = race())
        status_->setText(std::string(race::getStatusString(entrance->getStep())));
}
