/*
 * Turns the items of a record window into rows and leads its buttons to the race entrance. A
 * subclass fills items_ and calls showItems from its redraw; the row list then asks for rows by
 * index, and each one is announced through onRowMade and built by rowOf. Replay replies are heard
 * here, once for all the record windows.
 */
#include "Game/pvp/race/view/RaceRecordWindow.h"

#include "Game/pvp/race/Vey_PerfectRaceInterface.h"
#include "Game/pvp/race/view/RaceCells.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"

RaceRecordWindow::RaceRecordWindow() : Vey_RaceRecordDelegate(static_cast<engine::Object&>(*this)) {
    listen<RaceReplayReply>([this](const RaceReplayReply& reply) { sc_race_replay(reply); });
}

bool RaceRecordWindow::setDataSource(NSGameFunction::CCFunctionDataSource* source) {
    auto* entrance = dynamic_cast<Vey_PerfectRaceInterface*>(source);
    race_ = entrance;
    dirty();
    return entrance != nullptr;
}

void RaceRecordWindow::showItems(Node& holder) {
    rows_.show(&holder, Vey_NodeGroupRecordLive::rowSize(rowWidth_), items_.size(), [this](int index) {
        const auto at = static_cast<size_t>(index);
        // The hook runs before the index is checked, so if an override shortens the items, the row
        // comes out null instead of being read past the end.
        onRowMade(at);
        return at < items_.size() ? rowOf(items_[at], rowWidth_) : nullptr;
    });
}

void RaceRecordWindow::backToRace() {
    if (Vey_PerfectRaceInterface* entrance = race()) entrance->onEntryClicked(this);
}

void RaceRecordWindow::bindHistoryButtons(LayoutBinder& layout) {
    layout.button("onCloseClick", &RaceRecordWindow::backToRace);
    layout.button("onRuleClicked", [] { showFunctionRule(FunctionType::kingRace); });
    layout.button("onGroupRecordClicked", [this] {
        if (Vey_PerfectRaceInterface* entrance = race()) entrance->onGroupRecordClicked();
    });
    layout.button("onPreRecordClicked", [this] {
        if (Vey_PerfectRaceInterface* entrance = race()) entrance->onPreRecordClicked();
    });
}

Ref<Node> rowOf(const RaceListItem& item, RaceRowWidth width) {
    if (const auto* text = std::get_if<std::string>(&item)) return raceTitleRow(*text, width);
    if (const auto* fight = std::get_if<Vey_RaceRecord>(&item))
        return make<Vey_NodeGroupRecordLive>(*fight, width);
    // The variant has three types, so what is neither a text nor a whole fight is a round.
    return make<Vey_NodeFinalRecordLive>(std::get<Vey_RaceRoundRecord>(item));
}
