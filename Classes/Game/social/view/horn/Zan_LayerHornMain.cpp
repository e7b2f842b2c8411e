/*
 * Shows the horns of one kind at a time, with time labels between them, and sends new ones. The
 * horn manager keeps the lists; rows_ is this window's flat copy for the open tab, rebuilt in full
 * on a redraw and extended one horn at a time by addMessage. A sent plain horn is added when its
 * reply arrives, and the server's push of that same horn is then skipped, so it appears once.
 * Horns with a red paper take the other way and are added from the push alone.
 */
#include "Game/social/view/horn/Zan_LayerHornMain.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/ItemMessages.h"
#include "Game/player/data/FunctionType.h"
#include "Game/player/data/StoredSettings.h"
#include "Game/player/data/TalkText.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/Zan_LayerWarningHeader.h"
#include "Game/social/data/Zan_HornDataManager.h"
#include "Game/social/view/chat/Vey_NodeChatTime.h"
#include "Game/social/view/horn/Zan_LayerHornNoticeBorad.h"
#include "Game/social/view/horn/Zan_LayerRedPaper.h"
#include "Game/social/view/horn/Zan_NodeHornMessage.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/EditBoxes.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "engine/controls/Button.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/MenuItem.h"
#include "engine/controls/TableView.h"
#include "engine/nodes/Label.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"

namespace {

using enum HornKind;

/// Over the main scene's windows, under its pop-ups.
constexpr int hornZOrder = 6;
constexpr float sendWaitSeconds = 30;
// A count of 150 unseen horns, for example, is shown as 99.
constexpr int unseenShownLimit = 99;

Zan_HornDataManager& horns() {
    return *Zan_HornDataManager::getInstance();
}

std::string_view offKey(HornKind kind) {
    return kind == big ? SettingKey::bigHornOff : SettingKey::smallHornOff;
}

// The setting records that notices are switched off, so true means silence for that kind.
bool noticesOff(HornKind kind) {
    return engine::settings().getBool(offKey(kind));
}

// Tells the push of a horn that sc_trumpet_message has already added. The server is compared along
// with the role, so a player of another server with the same role number isn't taken for the
// player himself. A horn with a red paper doesn't count, because its reply adds nothing.
bool isOwnPlainHorn(const Zan_HornData& horn) {
    return horn.paperID == 0 && horn.roleID == Zan_RoleData::getInstance()->getUID() &&
           horn.serverId == Zan_HornDataManager::ownServer();
}

/// The last of the templates with that use.
uint16_t itemOfUse(ItemUseType use) {
    const std::vector<uint16_t> items = ItemManager::getInstance()->getUseItemTidByType(use);
    // 0 stands for no such item.
    return items.empty() ? 0 : items.back();
}

/// The main scene's layer and the command bar make room for the window while it is open.
void showMainScene(bool visible) {
    const Scene* scene = engine::runningScene();
    if (!scene) return;
    if (Node* main = scene->getChildByTag(Tag::mainScene)) main->setVisible(visible);
    setCommandBarVisible(visible);
}

}  // namespace

// The tag keeps the window single: while one is open, a further call does nothing, even when it
// names the other tab.
void openHornWindow(HornKind tab) {
    Scene* scene = engine::runningScene();
    if (!scene || scene->getChildByTag(Tag::hornWindow)) return;
    scene->addChild(make<Zan_LayerHornMain>(tab), hornZOrder, Tag::hornWindow);
}

Zan_LayerHornMain::Zan_LayerHornMain(HornKind tab)
    : tab_(tab),
      bigHornItem(itemOfUse(ItemUseType::bigHorn)),
      littleHornItem(itemOfUse(ItemUseType::littleHorn)),
      cooldown_(*this, horns()) {
    // Undone by the destructor.
    showMainScene(false);
    loadLayout("ccbfiles/gui_main_horn.ccbi");
    edit_->setColor(colors::white);
    dropSixPerEmSpaces(*edit_);
    littleTab_->setZoomsOnPress(false);
    bigTab_->setZoomsOnPress(false);
    // A row is made just to be measured. The table has one cell size, so the time labels take up
    // as much room as the messages.
    cellSize_ = make<Zan_NodeHornMessage>()->getNodeSize();
    addChild(make<Zan_LayerWarningHeader>());

    listen(&Zan_LayerHornMain::sc_trumpet_new);
    listen(&Zan_LayerHornMain::sc_trumpet_message);
    listen(&Zan_LayerHornMain::sc_trumpet_get_bonus);
    listen(&Zan_LayerHornMain::sc_trumpet_get_bonus_failed);
}

Zan_LayerHornMain::~Zan_LayerHornMain() {
    // While the social overlay is in the running scene, the main scene is left hidden.
    if (!runningSceneHas(Tag::socialOverlay)) showMainScene(true);
}

void Zan_LayerHornMain::bind(LayoutBinder& layout) {
    layout.member("m_pLittleHorn", littleTab_);
    layout.member("m_pBigHorn", bigTab_);
    layout.member("m_pNodeLittleHorn", littleBadge_);
    layout.member("m_pNodeBigHorn", bigBadge_);
    layout.member("m_pLabelLittleHorn", littleCount_);
    layout.member("m_pLabelBigHorn", bigCount_);
    layout.member("m_pNodeList", listArea_);
    layout.member("m_pCost", cost_);
    layout.member("m_pNowHave", owned_);
    layout.member("m_pSendButton", send_);
    layout.member("m_pNodeEdit", edit_);
    layout.member("m_pMenuItem", cover_);
    layout.member("m_pNoTip", noTip_);
    layout.member("m_pItemName", itemName_);
    layout.member("m_pTipDes", tip_);
    layout.button("onClosedClicked", [this] { removeFromParent(); });
    layout.button("onLittleHornClick", [this] { showTab(little); });
    layout.button("onBigHornClick", [this] { showTab(big); });
    layout.button("onNoTipClick", &Zan_LayerHornMain::onNoTipClick);
    layout.button("onSendTouch", &Zan_LayerHornMain::onSendTouch);
    layout.button("onRedPaperClicked", &Zan_LayerHornMain::onSendRedBag);
    layout.button("onCommitClicked", &Zan_LayerHornMain::onCommitClicked);
}

// Follows the open tab, so the item name, the count owned and the check before sending all change
// with it.
uint16_t Zan_LayerHornMain::hornItem() const {
    return tab_ == big ? bigHornItem : littleHornItem;
}

void Zan_LayerHornMain::showOwned() {
    owned_->setText(shown::count(ItemManager::getInstance()->getItemEntityCount(hornItem())));
}

// A redraw makes the rows anew, from the end of the list: what the bag holds shows in the count of horns.
void Zan_LayerHornMain::onStoresChanged() {
    showOwned();
}

// Redraws at once instead of marking the window dirty.
void Zan_LayerHornMain::showTab(HornKind tab) {
    tab_ = tab;
    onResetWnd();
}

void Zan_LayerHornMain::onResetWnd() {
    const bool mayTalk =
        Vey_FunctionConfigure::getInstance()->getIsRoleOutOfRestrict(FunctionType::worldChat);
    // The edit box and its cover are opposites: until world chat is open to the player, the box is
    // disabled and the cover lies over it.
    edit_->setEnabled(mayTalk);
    cover_->setEnabled(!mayTalk);
    cover_->setVisible(!mayTalk);
    noTip_->setSelected(noticesOff(tab_));
    itemName_->setText(ItemManager::getInstance()->getItemNameByTid(hornItem()));
    showOwned();
    tip_->setText(getText(tab_ == big ? "20000240" : "20000241"));
    showTabs();

    // Emptying rows_ also makes appendRow begin with a time label, whatever nextLabelTime was left
    // by the other tab.
    rows_.clear();
    messageCount_ = 0;
    // Null for a kind the manager has no list for, which leaves the window empty. Horns from muted
    // players stay in the manager's list and are only passed over here.
    if (const auto* list = horns().getChatListByType(tab_)) {
        for (const Zan_HornData& horn : *list) {
            if (!Zan_HornDataManager::isFromMuted(horn)) appendRow(horn);
        }
    }
    showRows(true);
    Zan_HornDataManager::setRecordTime(tab_, serverTime());
    cooldown_.restart(send_);
}

void Zan_LayerHornMain::showTabs() {
    littleTab_->setSelected(tab_ == little);
    bigTab_->setSelected(tab_ == big);
    // The open tab's count is cleared before the badges read it, so its own badge goes out while
    // the other tab keeps its number.
    tab_ == big ? horns().setBigHornCount(0) : horns().setLittleHornCount(0);
    const auto badge = [](Node& node, Label& label, int count) {
        node.setVisible(count > 0);
        label.setText(shown::count(std::min(count, unseenShownLimit)));
    };
    badge(*littleBadge_, *littleCount_, horns().getLittleHornCount());
    badge(*bigBadge_, *bigCount_, horns().getBigHornCount());
}

// A label covers the horns up to and including labelSeconds after its own time. With a label at
// 1000, a horn at exactly 1000 + labelSeconds still goes under it, and one a second later starts a
// new label. Only messages count towards messageCount_, not labels.
void Zan_LayerHornMain::appendRow(const Zan_HornData& horn) {
    if (rows_.empty() || horn.time > nextLabelTime) {
        rows_.emplace_back(horn.time);
        nextLabelTime = horn.time + labelSeconds;
    }
    rows_.emplace_back(horn);
    ++messageCount_;
}

void Zan_LayerHornMain::dropOldestMessage() {
    // A row is either a time (index 0) or a horn (index 1), so this skips the label at the front.
    // From label, A, label, B it removes A; the first label then stands before another label and
    // is removed below, leaving label, B. From label, A, B only A goes, as the label still heads
    // B. If A was the only horn, its label goes as well and rows_ is empty.
    const auto first = std::ranges::find_if(rows_, [](const Row& row) { return row.index() == 1; });
    if (first == rows_.end()) return;
    rows_.erase(first);
    --messageCount_;
    // A label that heads no message any more goes too.
    if (!rows_.empty() && rows_.front().index() == 0 && (rows_.size() == 1 || rows_[1].index() == 0))
        rows_.erase(rows_.begin());
}

// Hands the whole of rows_ to the list anew, and the row's type decides which node is made.
void Zan_LayerHornMain::showRows(bool toNewest) {
    list_.show(listArea_, cellSize_, rows_, [](const Row& row) -> Ref<Node> {
        if (const auto* time = std::get_if<uint64_t>(&row)) return make<Vey_NodeChatTime>(*time);
        return make<Zan_NodeHornMessage>(std::get<Zan_HornData>(row));
    });
    if (toNewest) list_.scrollToEnd();
}

// Once the limit is reached, each new horn pushes out the oldest, so the number of messages no
// longer grows. The oldest is dropped before the new one is appended, so that a list emptied by
// the drop gets a fresh label.
void Zan_LayerHornMain::addMessage(const Zan_HornData& horn) {
    const bool full = messageCount_ >= messageLimit;
    if (full) dropOldestMessage();
    appendRow(horn);
    // While the player drags a list that isn't full, the horn is only kept in rows_ and appears at
    // the next draw, so the list doesn't jump under the finger. When a row was dropped, the table
    // no longer matches rows_ and is redrawn regardless.
    if (full || !list_.getTable()->isDragging()) showRows(true);
}

// Sending

void Zan_LayerHornMain::onCommitClicked() {
    if (ItemManager::getInstance()->getItemEntityCount(hornItem()) == 0)
        return Zan_Message::showMessage(getText("20000231"));
    // A refusal is the id of a text, not the text itself, and nothing is sent then.
    TalkText typed = checkTalkText(edit_->getText(), 0);
    if (!typed.refusal.empty()) return Zan_Message::showMessage(getText(typed.refusal));
    // Kept because the own horn is built from it when the reply arrives. It must be copied before
    // the call below moves the text away.
    lastText = typed.text;
    Zan_Message::showWait(sendWaitSeconds);
    horns().cs_strumpt_message(tab_, Zan_HornDataManager::ownServer(), std::move(typed.text), false);
}

void Zan_LayerHornMain::onSendTouch() {
    const auto* gate =
        Vey_FunctionConfigure::getInstance()->queryActivatRestrictItemByType(FunctionType::worldChat);
    // Speaks up only while the restriction is in force, naming the level needed; without a gate,
    // or once it is activated, a tap does nothing.
    if (gate && !gate->isActivated())
        Zan_Message::showMessage(format(getText("20000275"), gate->restrictRoleLevel));
}

void Zan_LayerHornMain::sc_trumpet_message(const TrumpetMessageResult& reply) {
    Zan_Message::removeALLMessage();
    // On failure the typed text stays in the edit box for another try, since it is cleared only
    // further down.
    if (reply.result != 1) return Zan_Message::showMessage(reply.failureText());
    // A horn with a red paper comes back with the server's push.
    if (reply.paperID != 0) return;
    horns().restartCooldown();  // The manager's lastSendTime.
    edit_->setText({});
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    // The horn is put together here from the player's own data and the text kept at sending. Its
    // kind is taken from the reply and not from tab_, which may have changed in the meantime.
    const Zan_HornData own{.type = reply.kind,
                           .serverId = Zan_HornDataManager::ownServer(),
                           .roleName = role.getName(),
                           .level = static_cast<int16_t>(role.getLevel()),
                           .content = lastText,
                           .title = role.getTitle(),
                           .time = serverTime(),
                           .roleID = role.getUID(),
                           .head = role.getHead(),
                           .isMale = role.isMale()};
    // Stored under its kind even if the other tab is open; showTab then finds it in the manager's
    // list when the player goes there.
    horns().insertMessage(own.type, own);
    if (own.type == tab_) {
        Zan_HornDataManager::setRecordTime(tab_, serverTime());
        addMessage(own);
    }
    cooldown_.restart(send_);
    showOwned();
    // The push of this horn is passed over here, so the running notice board is handed it now,
    // unless notices of its kind are off.
    if (auto* board = Zan_LayerHornNoticeBorad::running(); board && !noticesOff(own.type)) board->queue(own);
}

void Zan_LayerHornMain::sc_trumpet_new(const TrumpetNew& push) {
    // Done before the checks below, so the record time advances for the player's own horns and for
    // muted ones too.
    if (push.type == tab_) {
        Zan_HornDataManager::setRecordTime(tab_, serverTime());
    }
    if (isOwnPlainHorn(push)) return;
    if (push.type == tab_ && !Zan_HornDataManager::isFromMuted(push)) addMessage(push);
    // Brings the badges up to date and clears the open tab's count again, so horns arriving in
    // view leave no badge on it.
    showTabs();
}

// Switches and red papers

void Zan_LayerHornMain::onNoTipClick() {
    const bool off = !noticesOff(tab_);
    engine::settings().setBool(offKey(tab_), off);
    noTip_->setSelected(off);
    // Switching off also drops the notices of this kind that are already waiting on the board;
    // switching on leaves the board as it is.
    if (auto* board = Zan_LayerHornNoticeBorad::running(); board && off) board->clearQueue(tab_);
}

void Zan_LayerHornMain::onSendRedBag() {
    pushLayer(make<Zan_LayerRedPaper>(RedPaperMode::itemView, tab_), Push::onTop);
}

void Zan_LayerHornMain::sc_trumpet_get_bonus_failed(const TrumpetGetBonusFailed& reply) {
    // A red paper rides on a horn of a known kind, or on none.
    if (!horns().getChatListByType(reply.kind)) return;
    logInfo("Save Paper State");
    // The paper is marked as opened after a failed try as well. The receivers are then shown with
    // an amount of 0, where a successful try passes the amount from the reply.
    Zan_HornDataManager::setPaperOpened(reply.kind, reply.paper.paperId);
    pushLayer(make<Zan_LayerRedPaper>(RedPaperMode::receivers, reply.kind, reply.paper, 0), Push::onTop);
}

void Zan_LayerHornMain::sc_trumpet_get_bonus(const TrumpetGetBonusReply& reply) {
    // A reply of a kind without a horn list is ignored before anything is marked or opened.
    if (!horns().getChatListByType(reply.kind)) return;
    Zan_HornDataManager::setPaperOpened(reply.kind, reply.paper.paperId);
    pushLayer(make<Zan_LayerRedPaper>(RedPaperMode::receivers, reply.kind, reply.paper, reply.amount),
              Push::onTop);
}
