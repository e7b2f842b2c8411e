/*
 * Shows the talent tree with the details of one selected talent, and turns its buttons into
 * requests through the talent manager. plantTree fills the tree once, in the constructor; after
 * that a tap on an icon, a successful reply or an ended countdown marks the window dirty, and
 * onResetWnd redraws counts, icons and details from the manager's data. selectedID_ joins the
 * parts: icons set it through setNowNode, and the drawing and both buttons read it. Dialogs
 * capture the talent's ID by value, so that OK acts on the talent they asked about.
 */
#include "Game/player/view/talents/Zan_LayerRoleTalent.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/ItemIds.h"
#include "Game/player/data/ItemNews.h"
#include "Game/player/data/TalentRules.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_RoleTalentManager.h"
#include "Game/player/view/talents/Zan_NodeNature.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"

namespace {

// Shared by the answers to studying, taking back and finishing early.
constexpr uint8_t success = 1;
constexpr float waitSeconds = 16;
constexpr Color enoughColor{0, 246, 142}, tooFewColor{231, 27, 14};

Zan_RoleTalentManager& manager() {
    return *Zan_RoleTalentManager::getInstance();
}

int64_t studyItems() {
    return ownedItemCount(ItemId::talentStudy);
}

// Judged by the server's time at each call, so the answer can change while a dialog is open. An
// unknown ID counts as not studying.
bool isStudying(int32_t natureID) {
    const Zan_NatureTemplete* talent = manager().getTempleteByNature(natureID);
    return talent && runningStudy(*talent, serverTime());
}

/// The first that is unlocked, or else the first of all.
int32_t firstChoice(const TalentTree& talents) {
    const auto* unlocked = findIf(talents, [](const auto& entry) { return entry.second.checkIsUnlock(); });
    if (unlocked) return unlocked->first;
    // Without talents the ID is 0; if the manager finds none under it, onResetWnd hides the
    // details.
    return talents.empty() ? 0 : talents.begin()->first;
}

void showPlainIcon(Node& holder, int32_t natureID) {
    // Redraws use the same holder again, so the old icon has to go or icons would pile up. The new
    // one gets no setProssesVisiable call, which leaves it a picture that takes no taps.
    holder.removeAllChildren();
    addCentered(holder, make<Zan_NodeNature>(natureID));
}

void ask(std::string_view titleId, std::string text, std::function<void()> onOk) {
    Zan_Message::showConfirm({.title = getText(titleId),
                              .text = std::move(text),
                              .ok = getText("10000014"),
                              .cancel = getText("10000003"),
                              .onOk = std::move(onOk)});
}

void onSpeedClick(int32_t natureID) {
    // Checked when OK is pressed, not when the dialog opens. Owning exactly the price is enough:
    // 20 diamonds against a price of 20 go on to the request.
    if (Zan_RoleData::getInstance()->getDiamonds() < manager().getNeedGold())
        return Zan_Message::showMessage(getText("20000313"));
    Zan_Message::showWait(waitSeconds);
    manager().cs_talent_cooldown(natureID);
}

}  // namespace

Zan_LayerRoleTalent::Zan_LayerRoleTalent() : selectedID_(firstChoice(manager().getNaturTempMap())) {
    loadLayout("ccbfiles/gui_main_nature.ccbi");
    plantTree();
    listen(&Zan_LayerRoleTalent::sc_talnet_study);
    listen<TalentUndoResult>([this](const auto& reply) { onAnswered(reply.result, "20000308"); });
    listen<TalentCooldownResult>([this](const auto& reply) { onAnswered(reply.result, "20000299"); });
    redrawOn({TalentRestPointUpdate::id});
    for (const MessageId id : itemCountReplies()) redrawOn({id});
}

void Zan_LayerRoleTalent::bind(LayoutBinder& layout) {
    layout.member("m_pMysteryApple", itemsOwned_);
    layout.member("m_pCanAddPoint", restPoints_);
    layout.member("m_pHasSetPoint", spentPoints_);
    layout.member("m_pContener", treeView_);
    // format fills in the row, counted from 1, and leaves {} for members to fill: row 0 asks for
    // m_pNode1_{}.
    for (size_t row = 0; row < treeRows; ++row) layout.members(format("m_pNode%d_{}", row + 1), cells_[row]);

    layout.member("m_pNodeTalentInfo", info_);
    layout.member("m_pNowTalentIcon", iconHolder_);
    layout.member("m_pTalentName", name_);
    layout.member("m_pNodePre", conditions_);
    layout.members("m_pPreNode{}", conditionRows_, 0);
    layout.members("m_pNodePreDetail{}", conditionIcons_, 0);
    layout.members("m_pLabelPreDetail{}", conditionTexts_, 0);
    layout.member("m_pNodeNowDes", current_);
    layout.member("m_pDesNow", currentText_);
    layout.member("m_pNodeHaseNext", next_);
    layout.member("m_pNextDes", nextText_);
    layout.member("m_pNodeFull", full_);
    layout.member("m_pNodeNotStudy", notLearned_);
    layout.member("m_pNodeCost", cost_);
    layout.member("m_pNeedMysteryApple", itemsNeeded_);
    layout.member("m_pButtonStudy", study_);
    layout.member("m_pBackPoint", takeBack_);
    layout.button("onStudyClick", &Zan_LayerRoleTalent::onStudyClick);
    layout.button("onBackPointClick", &Zan_LayerRoleTalent::onBackPointClick);
    layout.button("onCloseClick", [this] { popLayer(Reset::yes); });
}

void Zan_LayerRoleTalent::plantTree() {
    const Ref<Node> tree = loadResource("ccbfiles/obj_nature_molecular.ccbi");
    if (!tree) return;
    // The view scrolls no further than the lowest talent.
    const Size size = tree->getContentSize();
    // Starts at the full height and shrinks to the y of the lowest cell in use. With a tree 1000
    // high and that cell at 300, the container becomes 700 high and the tree moves down by 300, so
    // the empty strip falls below the container's edge.
    float unusedHeight = size.height;
    for (const auto& [natureID, talent] : manager().getNaturTempMap()) {
        // posX picks the row and posY the column, both counted from 1. A talent that finds no cell
        // gets no icon and has no say in the height.
        const auto* row = elementAt(cells_, talent.posX - 1);
        const Member<Node>* cell = row ? elementAt(*row, talent.posY - 1) : nullptr;
        if (!verify(cell, "a talent lies outside the tree")) continue;
        addCentered(**cell, icons_[natureID] = make<Zan_NodeNature>(natureID));
        // A cell's own position is relative to its parent, so its origin goes through world space
        // into the tree's space.
        unusedHeight = std::min(unusedHeight, tree->toLocal((*cell)->toWorld({})).y);
    }
    const auto container = make<Node>();
    container->setContentSize({size.width, size.height - unusedHeight});
    container->addChild(tree)->setPosition({0, -unusedHeight});
    treeView_->setContainer(container);
    treeView_->scrollToTop();
}

// Drawing

void Zan_LayerRoleTalent::setNowNode(int32_t natureID) {
    selectedID_ = natureID;
    dirty();
}

void Zan_LayerRoleTalent::onResetWnd() {
    itemsOwned_->setText(shown::count(studyItems()));
    restPoints_->setText(shown::count(manager().getRestPoint()));
    spentPoints_->setText(shown::count(manager().getSpentPoint()));
    for (const auto& [natureID, icon] : icons_) {
        icon->setProssesVisiable();
        icon->setIsSelect(natureID == selectedID_);
    }
    const Zan_NatureTemplete* selected = manager().getTempleteByNature(selectedID_);
    info_->setVisible(selected != nullptr);
    if (selected) showSelected(*selected);
}

void Zan_LayerRoleTalent::showSelected(const Zan_NatureTemplete& talent) {
    using enum TalentOutlook::Stage;
    const TalentOutlook outlook = talentOutlook(talent, talent.checkIsUnlock(), serverTime());
    showPlainIcon(*iconHolder_, talent.natureID);
    name_->setText(talent.name);

    conditions_->setVisible(outlook.stage == locked && !talent.preNature.empty());
    if (conditions_->isVisible()) showConditions(talent);
    notLearned_->setVisible(outlook.stage == notLearned);
    full_->setVisible(outlook.stage == full);
    current_->setVisible(outlook.current != nullptr);
    if (outlook.current) currentText_->setText(outlook.current->description);
    next_->setVisible(outlook.next != nullptr);
    if (outlook.next) nextText_->setText(getText("20000340") + outlook.next->description);

    cost_->setVisible(outlook.hasCost());
    itemsNeeded_->setText(shown::count(outlook.itemsNeeded()));
    // Equal counts as enough: 5 owned for 5 needed gets enoughColor, 4 gets tooFewColor.
    itemsNeeded_->setColor(studyItems() < outlook.itemsNeeded() ? tooFewColor : enoughColor);
    study_->setEnabled(outlook.canStudy());
    study_->setTitle(getText(outlook.stage == studying ? "20000304" : "20000302"));
    takeBack_->setEnabled(outlook.canTakeBack());
    takeBack_->setTitle(getText(outlook.stage == studying ? "20000305" : "20000303"));
}

void Zan_LayerRoleTalent::showConditions(const Zan_NatureTemplete& talent) {
    for (size_t row = 0; row < conditionRows; ++row) {
        // Past the last condition this is null and the row is hidden: two conditions leave rows 2
        // and 3 out. Hiding matters because the talent selected before may have used them.
        const Zan_NatureLockData* condition = elementAt(talent.preNature, row);
        conditionRows_[row]->setVisible(condition != nullptr);
        if (!condition) continue;
        showPlainIcon(*conditionIcons_[row], condition->needID);
        conditionTexts_[row]->setText(format(getText("20000342"), condition->needPoint));
    }
}

// Studying and taking back

void Zan_LayerRoleTalent::onStudyClick() {
    const Zan_NatureTemplete* talent = manager().getTempleteByNature(selectedID_);
    if (!talent) return;
    // The rules are tested here first, so a refused study shows its reason and sends nothing. The
    // server can still refuse, which sc_talnet_study handles.
    if (const auto refusal = studyRefusal(*talent, manager().getRestPoint(), studyItems(), serverTime()))
        return Zan_Message::showMessage(getText(refusal->id));
    Zan_Message::showWait(waitSeconds);
    manager().cs_talnet_study(selectedID_);
}

void Zan_LayerRoleTalent::sc_talnet_study(const TalentStudyResult& reply) {
    constexpr uint8_t noFinishesLeft = 5;
    if (reply.result == success) return dirty();
    if (reply.result == noFinishesLeft) return Zan_Message::showMessage(getText("20000307"));
    if (reply.result != TalentStudyResult::stillStudying) return;
    // The dialog names the finish about to be bought: with 2 bought so far, it says 3.
    const int finishToday = Zan_RoleData::getInstance()->getTalentstudyBuyTimes() + 1;
    ask("20000304", format(getText("20000306"), reply.needGold, finishToday, reply.canBuyTimes),
        [natureID = selectedID_] { onSpeedClick(natureID); });
}

void Zan_LayerRoleTalent::onBackPointClick() {
    const Zan_NatureTemplete* talent = manager().getTempleteByNature(selectedID_);
    // Without a level at nowActive there is nothing to take back, so no dialog opens.
    if (!talent || !talent->getPointByPoint(talent->nowActive)) return;
    // Fixed before the dialog opens. It picks the wording, and OK compares it with a fresh check,
    // so a study that ends in between sends no undo.
    const bool wasStudying = isStudying(selectedID_);
    ask(wasStudying ? "20000319" : "20000303", getText(wasStudying ? "20000310" : "20000309"),
        [natureID = selectedID_, wasStudying] {
            // The player agreed to give up a study, not a finished level.
            if (wasStudying && !isStudying(natureID)) return Zan_Message::showMessage(getText("20000346"));
            Zan_Message::showWait(waitSeconds);
            manager().cs_talent_undo(natureID);
        });
}

void Zan_LayerRoleTalent::onAnswered(uint8_t result, std::string_view failureTextId) {
    // The wait has to end whether the request worked or not, so this comes before the result is
    // looked at.
    Zan_Message::removeALLMessage();
    if (result == success) return dirty();
    Zan_Message::showMessage(getText(failureTextId));
}
