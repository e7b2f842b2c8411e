/*
 * Fills the command bar from one table that pairs each layout node with a feature type. Binding,
 * placing the entrances and finding a button's centre all walk that table by index, in step with
 * anchors_. The layout must be loaded before the entrances are placed, as it supplies the nodes.
 */
#include "Game/player/view/Vey_LayerCommand.h"

#include "Game/player/view/EntranceAnchor.h"
#include "Game/player/view/entries/Vey_NodeCommandEntrance.h"
#include "Game/ui/view/CommandBarRequests.h"

namespace {

// Row i belongs to anchors_[i], so the two need the same length. Home must stay first:
// initFunctions selects whatever entrance stands on the front anchor.
constexpr EntranceAnchor entrances[] = {
    {"node_home", FunctionType::home},           {"node_friend", FunctionType::bag},
    {"node_formation", FunctionType::lineUp},    {"node_activaty", FunctionType::worldHub},
    {"node_adventure", FunctionType::adventure}, {"node_absolved", FunctionType::campaign},
};

}  // namespace

Vey_LayerCommand::Vey_LayerCommand() {
    loadLayout("ccbfiles/gui_main_command1.ccbi");
    initFunctions();
    // A new bar shows, whatever was last asked of the one before it.
    commandBar::requests().visible = true;
}

void Vey_LayerCommand::bind(LayoutBinder& layout) {
    for (size_t i = 0; i < anchors_.size(); ++i) layout.member(entrances[i].member, anchors_[i]);
    layout.member("m_pNodeCommand", command_);
}

void Vey_LayerCommand::initFunctions() {
    for (size_t i = 0; i < anchors_.size(); ++i) placeEntrance(entrances[i].type, *anchors_[i]);
    for (const Ref<Node>& child : anchors_.front()->getChildren()) {
        if (auto* home = dynamic_cast<Vey_NodeCommandEntrance*>(child.get())) home->onSelect();
    }
}

std::optional<Point> Vey_LayerCommand::getEntryWorldCentre(int functionType) const {
    for (size_t i = 0; i < anchors_.size(); ++i) {
        if (entrances[i].type == functionType) return anchors_[i]->getWorldBounds().center();
    }
    return std::nullopt;
}
