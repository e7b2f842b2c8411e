/*
 * Turns fight records into lines of rich text with a replay button, and lists them in the war
 * report. One line class serves two kinds, and a constant for each gives the layout, the button's
 * name and the test for whose attack a fight was. A replay first leaves both names with the war's
 * data, then asks for the fight by its record id.
 */
#include "Game/union/view/war/Zan_LayerUnionWarReport.h"

#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/RichBox.h"
#include "Game/union/data/Zan_UnionWarDataManager.h"
#include "Game/union/view/hall/Zan_LayerUnionCommand.h"

namespace {

Zan_UnionWarDataManager& war() {
    return *Zan_UnionWarDataManager::getInstance();
}

constexpr ReportLineKind unionLine{
    .layout = "ccbfiles/obj_unionwar_report.ccbi",
    .replaySelector = "onReplayClicked",
    .isSubjectsAttack =
        [](const Zan_UnionFighteRecord& record) {
            const Zan_FightUnionData* own = war().getUinionLeft();
            return own && record.wasAttackOfUnion(own->name);
        },
    .waitsBeforeReplay = true,
};

// The subject is the fighter marked in the war's data and is matched by name, so the mark must
// still stand when setData runs.
constexpr ReportLineKind fighterLine{
    .layout = "ccbfiles/obj_unionwar_report_unit.ccbi",
    .replaySelector = "onReplayClick",
    .isSubjectsAttack =
        [](const Zan_UnionFighteRecord& record) { return record.attackerName == war().getCheckName(); },
};

}  // namespace

// kind_ is set before the layout loads, because bind reads the button's name from it. It is a
// reference, so a kind must outlive its lines, as the constants above do.
ReportLine::ReportLine(const ReportLineKind& kind) : kind_(kind) {
    loadLayout(kind.layout);
}

void ReportLine::bind(LayoutBinder& layout) {
    layout.member("m_pNodeSize", size_);
    layout.member("m_pNodeContent", content_);
    layout.button(kind_.replaySelector, &ReportLine::onReplay);
}

void ReportLine::setData(const Zan_UnionFighteRecord& record) {
    record_ = record;
    // Clears the old text first, so that a line given a second record does not show both.
    content_->removeAllChildren();
    // The union's report needs the own side to tell which fights were its attacks.
    if (&kind_ == &unionLine && !war().getUinionLeft()) return;
    const std::string line = war().reportLine(record, kind_.isSubjectsAttack(record));
    if (line.empty()) return;
    RichBox::showIn(*content_, line);
}

void ReportLine::onReplay() {
    if (kind_.waitsBeforeReplay) Zan_Message::showWait();
    war().setReplayNames(record_.attackerName, record_.defenderName);
    war().cs_family_fight_replay(record_.recordUID);
}

Zan_NodeUnionReportUnite::Zan_NodeUnionReportUnite() : ReportLine(unionLine) {}
Zan_NodeUnionFightDetailUnite::Zan_NodeUnionFightDetailUnite() : ReportLine(fighterLine) {}

Zan_LayerUnionWarReport::Zan_LayerUnionWarReport(std::vector<Zan_UnionFighteRecord> records)
    : records_(std::move(records)) {
    loadLayout("ccbfiles/gui_unionwar_report.ccbi");
}

void Zan_LayerUnionWarReport::bind(LayoutBinder& layout) {
    layout.member("m_pListSize", listSize_);
    layout.button("onCloseClick", &Zan_LayerUnionWarReport::close);
}

void Zan_LayerUnionWarReport::onEnter() {
    Zan_LayerWindow::onEnter();
    // Only the first entry counts; a later one would find the bar already hidden by this window.
    if (std::exchange(entered_, true)) return;
    // The report covers the whole screen, its last lines included.
    auto* command = findAncestor<Zan_LayerUnionCommand>();
    if (!command || !command->isCommandShown()) return;
    command->hideCommand();
    hidBar_ = true;
}

void Zan_LayerUnionWarReport::close() {
    // The bar comes back only if this window hid it, so a report opened while it was away leaves
    // it away.
    if (auto* command = findAncestor<Zan_LayerUnionCommand>(); command && hidBar_) command->showCommand();
    popLayer(Reset::yes);
}

void Zan_LayerUnionWarReport::onResetWnd() {
    list_.setSaysNothing("还没有战斗记录");
    list_.show(listSize_, records_, [](const Zan_UnionFighteRecord& record) -> Ref<Node> {
        auto line = make<Zan_NodeUnionReportUnite>();
        line->setData(record);
        return line;
    });
}
