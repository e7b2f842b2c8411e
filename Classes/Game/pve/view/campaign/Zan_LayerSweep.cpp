/*
 * Plays back the results of a sweep, a row at a time, and then lets the player close the window.
 * The list builds its rows on demand from rewards_, and shown_ says how many may be seen. A timer
 * calls showNextRow, which uncovers a row and scrolls to it. After the last one showOver stops the
 * timer, shows the end line and enables the menu that was disabled at the start.
 */
#include "Game/pve/view/campaign/Zan_LayerSweep.h"

#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/controls/Menu.h"
#include "engine/nodes/Label.h"

namespace {

constexpr float rowSeconds = 0.5f;
/// Fewer runs than this mean that something ran out.
constexpr size_t fullSweep = 10;

/// False for a drop without a template.
bool showDrop(Label& label, const FightDrop& drop) {
    // A monster is always written as one piece, an item with its count.
    if (drop.isMonster()) {
        const Zan_GerManager& monsters = *Zan_GerManager::getInstance();
        const GerTemplete* kind = monsters.getGerTempleteByID(drop.typeID);
        if (kind)
            NSGameHelper::setNameByStar(
                &label, format("%sx1", monsters.getGerRealName(drop.typeID, drop.rank)), kind->star);
        return kind != nullptr;
    }
    const ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(drop.typeID);
    if (item) NSGameHelper::setNameByStar(&label, format("%sx%d", item->name, drop.count), item->itemStar);
    return item != nullptr;
}

}  // namespace

Zan_NodeSweepUnit::Zan_NodeSweepUnit(const p_reward& reward, int index) {
    loadLayout("ccbfiles/obj_sweep_crusadelist.ccbi");
    run_->setText(std::string("第") + shown::count(index + 1) + "次冒险");
    // roleExp includes the extra part: 120 with 20 extra reads "100(+20)", and 120 with none reads
    // "120".
    exp_->setText(reward.extraExp == 0
                      ? format("%d", reward.roleExp)
                      : format("%d(+%d)", int64_t{reward.roleExp} - reward.extraExp, reward.extraExp));
    coins_->setText(shown::count(reward.coin));
    size_t filled = 0;
    for (const FightDrop& drop : reward.dropList()) {
        // A drop without a template takes up no label, so the next one moves into its place. Drops
        // beyond the last label are left out.
        if (filled < drops_.size() && showDrop(*drops_[filled], drop)) ++filled;
    }
    for (; filled < drops_.size(); ++filled) drops_[filled]->setVisible(false);
}

void Zan_NodeSweepUnit::bind(LayoutBinder& layout) {
    layout.member("m_pFightNum", run_);
    layout.member("m_pExp", exp_);
    layout.member("m_pCoin", coins_);
    layout.members("m_pItem{}", drops_, 0);
}

Zan_LayerSweep::Zan_LayerSweep(std::vector<SweepReward> rewards) : rewards_(std::move(rewards)) {
    loadLayout("ccbfiles/gui_main_sweep.ccbi");
    menu_->setEnabled(false);
    list_.show(holder_, rewards_.size(), [this](int index) {
        const auto row = make<Zan_NodeSweepUnit>(rewards_[index], index);
        // A row built late, after its turn has passed, is visible from the start; one still to
        // come stays hidden until showNextRow reaches it.
        row->setVisible(index < shown_);
        return row;
    });
    // Started before the first call, because a sweep of one run or none reaches showOver in that
    // call, and the timer must exist to be cancelled there.
    timers().every("showNextRow", rowSeconds, [this] { showNextRow(); });
    showNextRow();
}

void Zan_LayerSweep::bind(LayoutBinder& layout) {
    layout.member("node_container", holder_);
    layout.member("m_pEnergyLow", warning_);
    layout.member("m_pOver", overLine_);
    layout.member("m_pNodeEnd", end_);
    layout.member("m_pNodeMenu", menu_);
    layout.button("onCloseClick", &Zan_LayerSweep::onCloseClick);
    layout.button("onOverClick", &Zan_LayerSweep::onCloseClick);
}

void Zan_LayerSweep::showNextRow() {
    if (shown_ < list_.getCount()) {
        // Null if the list has no such row built at the moment. The count goes up all the same, so
        // the row is visible when it is built.
        if (Node* row = list_.getRow(shown_)) row->setVisible(true);
        ++shown_;
        const TableView& table = *list_.getTable();
        // How far the uncovered rows reach past the table: 5 rows of 100 in a height of 350 scroll
        // to 150. A list that the player is dragging is left alone.
        const float overhang =
            static_cast<float>(shown_) * table.getCellSize().height - table.getContentSize().height;
        if (overhang > 0 && !table.isDragging()) list_.setScroll(overhang);
    }
    // Not an else: the end appears together with the last row, and at once for an empty sweep.
    if (shown_ == list_.getCount()) showOver();
}

void Zan_LayerSweep::showOver() {
    timers().cancel("showNextRow");
    overLine_->setVisible(true);
    end_->setVisible(true);
    menu_->setEnabled(true);
    const bool hasEnergy = Zan_RoleData::getInstance()->getEnergy() != 0;
    // With energy left, a short sweep is put down to the tries; without it the layout's own text
    // stays. So 7 runs with energy left show this text, 10 show no warning, and no energy warns
    // even after 10.
    if (hasEnergy) warning_->setText("训练师，您的冒险次数不足了！");
    warning_->setVisible(!hasEnergy || rewards_.size() < fullSweep);
}

void Zan_LayerSweep::onCloseClick() {
    // The callback runs while the window still exists; removal may destroy it and so comes last.
    if (onClose_) onClose_();
    removeFromParent();
}
