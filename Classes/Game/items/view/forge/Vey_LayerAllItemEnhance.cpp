/*
 * Levels worn pieces one request at a time: a tap on the button starts sendNextRequest at slot 0,
 * which skips empty slots, logs the piece and asks the server to raise it. The reply handler logs
 * the outcome and, after a pause, calls sendNextRequest for the slot behind, until none is left.
 * slot_ tells a run from an idle window, and awaitsReply_ bounds the wait for each reply. The menu
 * is disabled when a run starts and enabled again when it ends or a reply fails to come in time.
 */
#include "Game/items/view/forge/Vey_LayerAllItemEnhance.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/data/ForgeRules.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/ItemTemplete.h"
#include "Game/items/view/rows/BagIcons.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/Zan_MessageList.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/Menu.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"

namespace {

// showLog picks the colour of a line by comparing its whole text with these two, so they must go
// into the log unaltered and on lines of their own.
constexpr std::string_view succeeded = "强化成功", failed = "强化失败";
constexpr float secondsBetweenPieces = 1;
constexpr float logFontSize = 22, logLineHeight = 30;

// Result 2 has no row here, because its wording depends on whose equipment it is;
// sc_item_max_reinforce words it itself.
constexpr ResultText reasons[] = {{3, "装备等级大于等于训练师等级"},
                                  {4, "该装备不存在"},
                                  {5, "未知错误"},
                                  {6, "该装备不能强化"},
                                  {9, "徽章不足"},
                                  {10, "当前装备已经满级，无法继续强化"}};

}  // namespace

Vey_LayerAllItemEnhance::Vey_LayerAllItemEnhance(uint64_t monsterUid) : monsterUid_(monsterUid) {
    loadLayout("ccbfiles/gui_enhance_itemlevel_all.ccbi");
    const engine::Layout effect = engine::readLayout("ccbfiles/efc_enhance_all2.ccbi");
    effectHolder_->addChild(effect.root);
    effect_ = effect.timelines;
    if (effect_) effect_->play("Untitled Timeline");
    trainerMark_->setVisible(isTrainers());
    monsterMark_->setVisible(!isTrainers());
    listen(&Vey_LayerAllItemEnhance::sc_item_max_reinforce);
}

void Vey_LayerAllItemEnhance::bind(LayoutBinder& layout) {
    layout.member("m_pNodeScroller", logHolder_);
    layout.members("m_pNode{}", slots_);
    layout.member("m_pMenu", menu_);
    layout.member("m_pEnhanceNode", effectHolder_);
    layout.member("m_pNodeTrainer", trainerMark_);
    layout.member("m_pNodeGer", monsterMark_);
    layout.member("m_pNoticeTTF", hint_);
    layout.button("onEnhanceClick", &Vey_LayerAllItemEnhance::onEnhanceClick);
    layout.button("onCloseClick", [this] { popLayer(Reset::yes); });
}

void Vey_LayerAllItemEnhance::onEnter() {
    Zan_LayerWindow::onEnter();
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(true);
}

void Vey_LayerAllItemEnhance::onExit() {
    // An empty slot_ compares less than any number, so the first test also rules out an idle
    // window. Leaving during slot 0 says nothing, during slots 1 to 5 it shows the message, and 6,
    // set after the last reply, counts as finished.
    if (slot_ > 0u && slot_ < slotCount && engine::runningScene())
        Zan_Message::showMessage(getText("20000494"));
    Zan_LayerWindow::onExit();
}

const ItemData* Vey_LayerAllItemEnhance::pieceAt(size_t slot) const {
    const auto* items = ItemManager::getInstance();
    if (isTrainers())
        return items->getWornItem(ItemPosition::trainerOwner, ItemPosition::trainerEquipment[slot]);
    // Monsters' positions are asked for from 1, so slot 0 is position 1 and slot 5 is position 6.
    // A monster outside the main team yields null for every slot, which the button then treats as
    // wearing nothing.
    return Zan_TeamData::getInstance()->IsInMainTeam(monsterUid_) ? items->getWornItem(monsterUid_, slot + 1)
                                                                  : nullptr;
}

void Vey_LayerAllItemEnhance::onResetWnd() {
    for (size_t slot = 0; slot < slotCount; ++slot) {
        // Only the icon goes, found by its tag; the node is not cleared because flashSlot hangs
        // its effect on it too.
        slots_[slot]->removeChildByTag(static_cast<int>(slot));
        const ItemData* piece = pieceAt(slot);
        if (!piece) continue;
        const auto icon =
            make<Vey_BagEquipIcon>(*piece, Vey_BagNodeIcon::Use::plain, Vey_BagEquipIcon::WornMark::hidden);
        icon->setCanClickDetail(!isTrainers());
        icon->setTag(static_cast<int>(slot));
        addCentered(*slots_[slot], icon);
    }
}

void Vey_LayerAllItemEnhance::onEnhanceClick() {
    bool wearsAny = false;
    for (size_t slot = 0; slot < slotCount; ++slot) wearsAny |= pieceAt(slot) != nullptr;
    // Checked before the menu is disabled and the log cleared, so a tap with nothing worn leaves
    // the window as it was.
    if (!wearsAny) return Zan_Message::showMessage(getText(isTrainers() ? "20000506" : "20000495"));
    hint_->setVisible(false);
    menu_->setEnabled(false);
    log_.clear();
    if (effect_) effect_->play(Timelines::defaultName);
    sendNextRequest(0);
}

void Vey_LayerAllItemEnhance::sendNextRequest(size_t from) {
    size_t slot = from;
    while (slot < slotCount && !pieceAt(slot)) ++slot;
    // Also reached when the last slots are empty: with pieces in slots 0 and 2 only, the call from
    // slot 3 runs through to 6 and ends here.
    if (slot == slotCount) {
        slot_.reset();
        log_.emplace_back("强化完成");
        menu_->setEnabled(true);
        if (effect_) effect_->play("Untitled Timeline");
        return showLog();
    }
    slot_ = slot;
    auto* items = ItemManager::getInstance();
    const ItemData& piece = *pieceAt(slot);
    // Kept before the request goes out, since the reply handler finds the piece at its new level
    // and the log line and the cost both need the old one.
    startLevel_ = piece.itemLevel;
    awaitsReply_.hold(Zan_Message::usualWaitSeconds);
    // Unanswered, the run stops at this piece, and the next tap starts it again.
    awaitsReply_.onLetGo([this] {
        ItemManager::getInstance()->setbRemoveMessage(false);
        // With no slot set, a reply that still comes in later is dropped by sc_item_max_reinforce,
        // and closing the window shows no message about a broken run.
        slot_.reset();
        menu_->setEnabled(true);
    });
    items->setbRemoveMessage(true);
    items->cs_item_max_reinforce(piece.itemUID, piece.itemGerID);
    if (!log_.empty()) log_.emplace_back("  ");
    log_.push_back(format("正在强化【%s】...", items->realName(piece.itemUID, false)));
    showLog();
}

void Vey_LayerAllItemEnhance::sc_item_max_reinforce(const ItemMaxReinforceResult& reply) {
    constexpr uint8_t cannotPay = 2;
    // Drops a reply that this window is not waiting for, such as one that comes after the wait ran
    // out.
    if (!awaitsReply_.end() || !slot_) return;
    const size_t slot = *slot_;
    Zan_Message::removeALLMessage();
    // A refusal is only logged; the run still goes on to the next slot.
    if (reply.result != itemResultOk) {
        log_.emplace_back(failed);
        const std::string reason = reply.result == cannotPay ? (isTrainers() ? "徽章不足" : "金币不足")
                                                             : resultText(reasons, reply.result);
        if (!reason.empty()) log_.push_back(reason);
    } else if (const ItemData* piece = pieceAt(slot); piece && piece->itemUID == reply.itemUid) {
        logSuccess(*piece);
        flashSlot(slot);
    }
    // Moved on before the pause, so that onExit judges a window closed between two pieces by the
    // slot that comes next.
    slot_ = slot + 1;
    showLog();
    timers().once("sendNextRequest", secondsBetweenPieces,
                  [this, next = slot + 1] { sendNextRequest(next); });
}

void Vey_LayerAllItemEnhance::logSuccess(const ItemData& piece) {
    const auto* items = ItemManager::getInstance();
    const ItemTemplete* kind = piece.getTemplete();
    log_.emplace_back(succeeded);
    log_.push_back(format("【%s】从%d级强化到%d级", items->realName(piece.itemUID, false), startLevel_,
                          piece.itemLevel));
    // The price is not in the lines above but worked out from the starting level and the gains the
    // item manager holds; a piece without a template logs 0.
    log_.push_back(format(isTrainers() ? "消耗%lld徽章" : "消耗%lld金币",
                          kind ? levelUpCost(*kind, startLevel_, items->getEnhanceLevelList()) : 0));
    dirty();
}

void Vey_LayerAllItemEnhance::flashSlot(size_t slot) {
    const engine::Layout flash = engine::readLayout("ccbfiles/efc_enhance_all.ccbi");
    if (!flash) return;
    // The redraw asked for by logSuccess builds the icon anew, and the higher order keeps the
    // flash above it even if the icon is added later.
    flash.root->setZOrder(1);
    addCentered(*slots_[slot], flash.root);
    flash.timelines->setOnComplete([root = flash.root.get()] { root->removeFromParent(); });
}

void Vey_LayerAllItemEnhance::showLog() {
    const Size lineSize{logHolder_->getContentSize().width, logLineHeight};
    logList_.show(logHolder_, lineSize, log_, [lineSize](const std::string& text) {
        const auto line = make<Label>(text, logFontSize);
        line->setDimensions({lineSize.width, 0});
        line->setColor(text == failed ? colors::red : text == succeeded ? colors::green : gainColor);
        return line;
    });
    // The log follows its newest line, except while the player is dragging it to read back.
    if (!logList_.getTable()->isDragging()) logList_.scrollToEnd();
}
