/*
 * Shows one piece of equipment with its perfect stages and the price of the next one, and sends
 * the request to raise it. The window keeps just the uid and looks the piece up anew for each
 * redraw or click, so the piece may turn out to be gone. A successful reply plays an effect, and
 * the end of that effect marks the window dirty, which brings the new rank on show. The header and
 * command bar are hidden on entry and must be brought back before another window takes over.
 */
#include "Game/growth/view/perfect/Vey_PerfectEnhanceMain.h"

#include "Game/growth/data/PerfectRules.h"
#include "Game/growth/view/perfect/PerfectStages.h"
#include "Game/growth/view/perfect/Vey_OrderNodeEquipPerfectEnhance.h"
#include "Game/growth/view/restore/Vey_LayerItemRestore.h"
#include "Game/items/data/ItemGrowthMessages.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/forge/Zan_LayerItemEnhance.h"
#include "Game/monsters/view/awakening/Vey_AwakeConsumeIcon.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/Button.h"
#include "engine/layout/Timelines.h"

namespace {

constexpr int ruleType = 711;

}  // namespace

// The header's state is read here, before onEnter() hides it; read any later, it would be restored
// as hidden.
Vey_PerfectEnhanceMain::Vey_PerfectEnhanceMain(uint64_t itemUid, From from)
    : uid_(itemUid), from_(from), headerWasShown_(Vey_FunctionMainWnd::getRoleInfoPanelVisable()) {
    loadLayout("ccbfiles/gui_equipment_pevolution.ccbi");
    listen(&Vey_PerfectEnhanceMain::sc_item_pft_uprank);
    // A perfect piece that falls back below perfect has no stage left to buy here.
    redrawOn({ItemUpdateRank::id});
}

void Vey_PerfectEnhanceMain::bind(LayoutBinder& layout) {
    layout.member("m_pEquipNode", pieceHolder_);
    layout.member("m_pNeedParentNode", costs_);
    layout.members("m_pNeedNode{}", costHolders_);
    layout.member("m_pMaxTip", maxTip_);
    layout.member("m_pNodeList", listHolder_);
    layout.member("m_pResetAnimation", effect_);
    layout.member("m_pRestoreMenuItemImage", restore_);
    layout.member("m_pPerfectEnhanceButton", commit_);
    layout.button("OnPerfectEnhanceClick", &Vey_PerfectEnhanceMain::onPerfectEnhanceClick);
    layout.button("onRuleClicked", [] { showFunctionRule(ruleType); });
    layout.button("onRestoreClick", &Vey_PerfectEnhanceMain::onRestoreClick);
    layout.button("onCloseClick", &Vey_PerfectEnhanceMain::onCloseClick);
}

void Vey_PerfectEnhanceMain::onEnter() {
    Zan_LayerWindow::onEnter();
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(false);
    setCommandBarVisible(false);
}

void Vey_PerfectEnhanceMain::onExit() {
    // The callback holds a bare pointer to this window, so it is dropped on leaving.
    timelines()->setOnComplete({});
    dirty();  // In case it comes back with its effect cut short.
    Zan_LayerWindow::onExit();
}

const ItemData* Vey_PerfectEnhanceMain::getEquipData() const {
    return ItemManager::getInstance()->getItemDataByUID(uid_);
}

// Starts by undoing what an effect under way has set: callback, visible effect and disabled
// button. A redraw caused by a rank message may therefore come in the middle of the effect without
// leaving the button dead.
void Vey_PerfectEnhanceMain::onResetWnd() {
    timelines()->setOnComplete({});
    effect_->setVisible(false);
    commit_->setEnabled(true);
    const ItemData* piece = getEquipData();
    pieceHolder_->removeAllChildren();
    if (piece) addCentered(*pieceHolder_, make<Vey_OrderNodeEquipPerfectEnhance>(*piece));
    restore_->setVisible(piece && piece->itemRank == perfectItemRank);

    // Null for a piece that is gone as well as for a kind without stages; both end up with no rows
    // and no costs.
    const auto* stages = piece ? Vey_PerfectEnhanceManager::getInstance()->getCosts(piece->itemID) : nullptr;
    if (!stages) logInfo("当前装备没有精炼材料");
    // A piece without stages is passed as null on purpose. Passed as itself it would have no next
    // cost, and showCosts() would take it for one at its maximum.
    showCosts(stages ? piece : nullptr);
    // The row maker owns a copy of the piece, so it does not depend on the store's pointer staying
    // valid. Rows count from 0 and stages from 1: with three stages, rows 0 to 2 show stages 1 to
    // 3.
    stages_.show(listHolder_, stages ? stages->size() : 0, [shown = piece ? *piece : ItemData{}](int index) {
        const int stage = index + 1;
        return make<Vey_PerfectEnhanceSkillUnit>(shown.itemID, stage,
                                                 isPerfectStageReached(shown.itemRank, stage));
    });
}

// Three outcomes: a next cost shows the prices and the button, a piece without one shows the
// maximum tip, and null shows neither.
void Vey_PerfectEnhanceMain::showCosts(const ItemData* piece) {
    for (Node* holder : costHolders_) holder->removeAllChildren();
    const auto* cost = piece ? nextPerfectCost(*piece) : nullptr;
    maxTip_->setVisible(piece && !cost);
    costs_->setVisible(cost != nullptr);
    commit_->setVisible(cost != nullptr);
    if (!cost) return;

    using Icon = Vey_AwakeConsumeIcon;
    addCentered(*costHolders_[0], make<Icon>(CurrencyItem::coins, cost->coin));
    addCentered(*costHolders_[1], make<Icon>(ItemId::rankStone, cost->rankStoneNum));
    // The only icon of the three that is also given how many the player has, counted from the
    // spares that would do for this piece.
    addCentered(*costHolders_[2], make<Icon>(Icon::Kind::item, piece->itemID, cost->currentEquipNum,
                                             std::ssize(perfectSpares(*piece))));
}

// The spares are picked only now, so that none has been worn or refined since.
void Vey_PerfectEnhanceMain::onPerfectEnhanceClick() {
    const ItemData* piece = getEquipData();
    if (!piece) return dirty();
    ItemManager::getInstance()->cs_item_pft_uprank(uid_, perfectMaterials(*piece));
}

void Vey_PerfectEnhanceMain::sc_item_pft_uprank(const ItemPftUprankResult& reply) {
    // A refusal changes nothing here, so the piece and its costs stay as they were.
    if (reply.result != itemResultOk) return;
    Zan_Message::removeALLMessage();
    effect_->setVisible(true);
    // The old rank stays on show until the effect ends, so the button rests until the redraw
    // enables it again.
    commit_->setEnabled(false);
    timelines()->setOnComplete([this] { dirty(); });
    timelines()->play("set");
}

void Vey_PerfectEnhanceMain::onRestoreClick() {
    const ItemData* piece = getEquipData();
    // The checks are repeated at the tap because the piece may have changed since the last redraw;
    // a sublayer already open also stops it.
    if (!piece || piece->itemRank != perfectItemRank || getSubLayer()) return;
    bringBarsBack();
    replaceLayer(make<Vey_LayerItemRestore>(uid_), BackStack::keep);
}

void Vey_PerfectEnhanceMain::onCloseClick() {
    bringBarsBack();
    // Opened from the list, the window uncovers what lies beneath it. From elsewhere it gives way
    // to a newly made enhance window for the same piece.
    if (from_ == From::list) return popLayer(Reset::yes);
    replaceLayer(make<Zan_LayerItemEnhance>(uid_), BackStack::keep);
}

// Before the next window enters, which may want them otherwise.
void Vey_PerfectEnhanceMain::bringBarsBack() const {
    // The header returns to its earlier state, while the command bar is shown whatever it was
    // before.
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(headerWasShown_);
    setCommandBarVisible(true);
}
