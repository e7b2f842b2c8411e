/*
 * Fills the record book from a list of log entries and shows the fixed page of rules. Which
 * constructor made the book decides where onResetWnd reads: from the copy in friendLogs_ if there
 * is one, otherwise from the homeland's own logs. Each refill sorts a fresh copy by time, turns it
 * round and hands it to the row list, which makes one text row per entry.
 */
#include "Game/homeland/view/field/Vey_LayerHomeLandRecord.h"

#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/view/RichBox.h"
#include "engine/layout/Layout.h"

namespace {

constexpr std::string_view cellLayout = "ccbfiles/obj_homeland_information.ccbi";

}  // namespace

Vey_LayerHomeLandRecord::Vey_LayerHomeLandRecord(Vey_HomeLandInterface& homeland,
                                                 std::vector<Vey_HomeSteadLog> friendLogs)
    : homeland_(homeland), friendLogs_(std::move(friendLogs)) {
    loadLayout("ccbfiles/gui_homeland_note.ccbi");
    // A friend's book refills on these messages too, but from the same copy, so its entries do not
    // change.
    redrawOn({HomeSteadLogReply::id, HomeSteadEnergyFromFriend::id, HomeSteadMatedByFriend::id});
}

Vey_LayerHomeLandRecord::Vey_LayerHomeLandRecord(Vey_HomeLandInterface& homeland) : homeland_(homeland) {
    loadLayout("ccbfiles/gui_homeland_note.ccbi");
    redrawOn({HomeSteadLogReply::id, HomeSteadEnergyFromFriend::id, HomeSteadMatedByFriend::id});
}

void Vey_LayerHomeLandRecord::bind(LayoutBinder& layout) {
    layout.member("node_container", container_);
    layout.button("onClosedClicked", [this] { popLayer(Reset::yes); });
}

// Each place takes the earliest of those after it; equal times need not keep their order.
void Vey_LayerHomeLandRecord::sortByTime(std::vector<Vey_HomeSteadLog>& logs) {
    // Times 5, 3, 1 become 3, 5, 1 and then 1, 5, 3 in the first round, and 1, 3, 5 in the second.
    // An empty list is left as it is.
    for (size_t i = 0; i < logs.size(); ++i) {
        for (size_t j = i + 1; j < logs.size(); ++j) {
            if (logs[j].trigerTime < logs[i].trigerTime) std::swap(logs[i], logs[j]);
        }
    }
}

void Vey_LayerHomeLandRecord::onResetWnd() {
    // A copy in both cases, so sorting and reversing don't disturb the order of the source.
    std::vector<Vey_HomeSteadLog> logs = friendLogs_ ? *friendLogs_ : homeland_.getLogs();
    sortByTime(logs);
    std::ranges::reverse(logs);
    list_.show(container_, Vey_NodeLogInformation::getNodeSize(), std::move(logs),
               [](const Vey_HomeSteadLog& log) { return make<Vey_NodeLogInformation>(log); });
}

Vey_NodeLogInformation::Vey_NodeLogInformation(const Vey_HomeSteadLog& log) {
    loadLayout(cellLayout);
    // attach_ is bound while the layout loads, so the text has to come after loadLayout.
    RichBox::showIn(*attach_, NSGameHelper::convertToRbfString(log.getRichText()));
}

void Vey_NodeLogInformation::bind(LayoutBinder& layout) {
    layout.member("node_attach", attach_);
}

// Measures the row from its layout without making one, because the list is given the size together
// with the entries. A layout without a root gives a zero size.
Size Vey_NodeLogInformation::getNodeSize() {
    const engine::Layout layout = engine::readLayout(cellLayout);
    return layout.root ? layout.root->getContentSize() : Size{};
}

Vey_LayerHomeLandRule::Vey_LayerHomeLandRule() {
    loadLayout("ccbfiles/gui_homeland_rule.ccbi");
}

void Vey_LayerHomeLandRule::bind(LayoutBinder& layout) {
    layout.button("onClosedClicked", [this] { popLayer(Reset::yes); });
}
