/*
 * Shows one chat channel at a time from the lines that the chat manager keeps, and sends what the
 * player types. The enter functions set channel_ and ask for a redraw; onResetWnd then rebuilds
 * shown_ from the manager's lines, without the filtered ones, and places the tables. Between
 * redraws, replies and pushes add single lines through addMessage. The manager holds the state
 * that outlives this window: the last channel, the open contact, the unread counts and the flag
 * that asks for a jump into a conversation.
 */
#include "Game/social/view/chat/Zan_LayerChatList.h"

#include "Common/description/Zan_GameInfo.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_DirtyWordsCheck.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/FunctionType.h"
#include "Game/player/data/TalkText.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/unionMembership.h"
#include "Game/player/openUnion.h"
#include "Game/player/view/Zan_LayerWarningHeader.h"
#include "Game/player/view/entries/EntryWnd.h"
#include "Game/social/data/TalkLines.h"
#include "Game/social/data/Zan_ChatDataManager.h"
#include "Game/social/view/chat/ChatFeedback.h"
#include "Game/social/view/chat/Zan_ChaterDataSource.h"
#include "Game/social/view/chat/Zan_LayerSiLiaoFriendList.h"
#include "Game/social/view/chat/Zan_NodeChatInformation.h"
#include "Game/social/view/chat/Zan_NodeChaterUnit.h"
#include "Game/social/view/chat/Zan_NodeGagUnit.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/EditBoxes.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/Button.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/MenuItem.h"
#include "engine/controls/TableView.h"
#include "engine/core/Notifications.h"
#include "engine/nodes/Label.h"

namespace {

using enum ChatChannel;

/// What the player may say in one line.
constexpr size_t tooLongLine = 151;
/// The feedback's content.
constexpr size_t feedbackBytes = 400;
// Caps the counts in the new message hint and in the world and union marks, so 120 waiting lines
// show as 99. The sum for the private tab is passed on without this cap.
constexpr int unreadShownLimit = 99;
/// A child that some window may put over the chat; it goes with every change of tab.
constexpr int coveringChildTag = 5;

Zan_ChatDataManager& chat() {
    return *Zan_ChatDataManager::getInstance();
}

// The position in chatTabs also indexes tabs_, notices_ and unread_. A channel that is not in
// chatTabs gives the end position, so pass only channels that are tabs.
size_t tabIndex(ChatChannel tab) {
    return static_cast<size_t>(std::ranges::find(chatTabs, tab) - std::begin(chatTabs));
}

}  // namespace

Zan_LayerChatList::Zan_LayerChatList(ChatChannel channel) : channel_(channel), cooldown_(*this, chat()) {
    loadLayout("ccbfiles/gui_main_chat.ccbi");
    // Kept from the layout, because each redraw puts the node back at this height.
    showNodeHeight_ = showNode_->getPosition().y;
    newMessage_->setVisible(false);
    emptyHint_->setText(getText(noTalkYet));
    feedbackTitle_->setColor(colors::white);
    makeContentField();
    dropSixPerEmSpaces(*edit_);
    applyWorldGate();

    // These two cells are built without content, only to be measured; the tables need the sizes
    // before there is a row.
    messageCellSize_ = make<Zan_NodeChatInformation>()->getNodeSize();
    contactCellSize_ = make<Zan_NodeChaterUnit>()->getNodeSize();
    messageHolder_ = chatArea_->addChild(make<Node>());
    contactHolder_ = chatArea_->addChild(make<Node>());
    for (auto& tab : tabs_) tab->setZoomsOnPress(false);

    chat().get_chater_list();
    addChild(make<Zan_LayerWarningHeader>());

    listen(&Zan_LayerChatList::sc_talk_world);
    listen(&Zan_LayerChatList::sc_talk_world_message);
    // When showFeedbackResult returns false, both fields keep their text and the player need not
    // type it again.
    listen<FeedbackResult>([this](const FeedbackResult& reply) {
        if (!showFeedbackResult(reply)) return;
        feedbackTitle_->setText({});
        content_->setText({});
    });
    // The chat store reads the whispers, which may be many; the list shows them from there.
    onArrival({TalkGetWhisperReply::id}, [this] { sc_talk_get_whisper(); });
    listen(&Zan_LayerChatList::sc_talk_send_whisper);
    listen(&Zan_LayerChatList::sc_friend_notify_delete);
}

Zan_LayerChatList::~Zan_LayerChatList() = default;

// The index in tabs_, notices_ and unread_ must follow the order of chatTabs: world, union,
// feedback, private. Otherwise selectButton and showUnread would light the wrong tab.
void Zan_LayerChatList::bind(LayoutBinder& layout) {
    layout.member("NodeWorldBtn", tabs_[0]);
    layout.member("NodeUnionBtn", tabs_[1]);
    layout.member("NodeGMBtn", tabs_[2]);
    layout.member("NodeSiLiao", tabs_[3]);
    layout.member("m_pNoticeWorld", notices_[0]);
    layout.member("m_pNoticeUnion", notices_[1]);
    layout.member("m_pNoticeGM", notices_[2]);
    layout.member("m_pNoticeSiLiao", notices_[3]);
    layout.member("m_pUnReadWorld", unread_[0]);
    layout.member("m_pUnReadUnion", unread_[1]);
    layout.member("m_pUnReadGM", unread_[2]);
    layout.member("m_pUnReadSiLiao", unread_[3]);
    layout.member("NodeChooseFriend", chooseFriend_);
    layout.member("m_pNodeChat", chatArea_);
    layout.member("m_pNodeChatMain", chatMain_);
    layout.member("m_pLabelMoney", money_);
    layout.member("m_pMenuItem", cover_);
    layout.member("SendButton", sendButton_);
    layout.member("m_pNodeEdit", edit_);
    layout.member("m_pNotInUnion", notInUnion_);
    layout.member("m_pNodeSend", sendBar_);
    layout.member("m_pShowNode", showNode_);
    layout.member("m_pNodeNewMessage", newMessage_);
    layout.member("m_pLabelNewMessage", newMessageText_);
    layout.member("m_pEmptyHint", emptyHint_);

    layout.button("onSendTouch", &Zan_LayerChatList::onSendTouch);
    layout.button("onCloseClick", &Zan_LayerChatList::onCloseClick);
    layout.button("onChatClicked", &Zan_LayerChatList::enterWorldChat);
    layout.button("onUnionClicked", &Zan_LayerChatList::enterUnionChat);
    layout.button("onGmClicked", &Zan_LayerChatList::enterGM);
    layout.button("OnSiLiaoClick", &Zan_LayerChatList::enterSiLiao);
    layout.button("onCommitClicked", &Zan_LayerChatList::onCommitClicked);
    layout.button("onJoinClick", &Zan_LayerChatList::onJoinClick);
    layout.button("onChooseFriend", &Zan_LayerChatList::onChooseFriend);
    layout.button("onMuteListClick", [this] { pushLayer(make<Zan_LayerGagList>(), Push::onTop); });
    // Voice chat is not offered.
    layout.button("onGogClicked", [] {});
    layout.button("onSouncClicked", [] {});
    bindFeedback(layout);
}

void Zan_LayerChatList::bindFeedback(LayoutBinder& layout) {
    layout.member("m_pNodeFeedBack", feedback_);
    layout.member("m_pQQ", qq_);
    layout.member("edit_title", feedbackTitle_);
    layout.member("node_content", contentFrame_);
    layout.button("onInputClicked", [this] {
        content_->setPlaceholder("  ");
        content_->beginEditing();
    });
    layout.button("onSendClicked", &Zan_LayerChatList::onSendClicked);
}

// Runs after loadLayout, since the field takes its size and place from contentFrame_, which the
// layout binds.
void Zan_LayerChatList::makeContentField() {
    content_ = make<engine::TextField>();
    content_->setPlaceholder(Zan_GameInfo::GetDescription("gameinfo.xml", 29));
    content_->setContentSize(contentFrame_->getContentSize());
    content_->setFontSize(24);
    content_->setPosition(contentFrame_->getContentSize().center());
    contentFrame_->addChild(content_);
    limitBytes(*content_, feedbackBytes, getText("40000015"));
    // The words are replaced in the field itself, so onSendClicked later reads the text with the
    // replacements made.
    content_->setOnEnded([this] {
        content_->setPlaceholder(getText("40000014"));
        std::string text = content_->getText();
        Zan_DirtyWordsCheck::getInstance()->replaceDirtys(text);
        content_->setText(std::move(text));
    });
}

// Voice notices are observed only between onEnter and onExit. Both must name the same
// notification, or the window would still be called after it has left the scene.
void Zan_LayerChatList::onEnter() {
    Zan_LayerWindow::onEnter();
    engine::observe(this, Zan_ChatDataManager::voiceNotification,
                    [this](std::string_view channel) { onVoiceNotice(channel); });
}

void Zan_LayerChatList::onExit() {
    engine::stopObserving(this, Zan_ChatDataManager::voiceNotification);
    Zan_LayerWindow::onExit();
}

const ChatLines* Zan_LayerChatList::getCurrentChatList() const {
    return chat().getChatListByType(channel_);
}

// Tabs

void Zan_LayerChatList::enterTab(ChatChannel channel, ChatChannel remembered) {
    // onResetWnd compares the remembered channel with channel_ to decide whether the hint of new
    // messages survives. Callers that pass channel_ hand over its value from before the change
    // below.
    chat().setLastChatType(remembered);
    channel_ = channel;
    removeChildByTag(coveringChildTag);
}

void Zan_LayerChatList::enterWorldChat() {
    enterTab(world, channel_);
    chat().setWorldMessageCount(0);
    dirty();
}

void Zan_LayerChatList::enterUnionChat() {
    enterTab(guild, channel_);
    if (inUnion()) chat().setUnionMessageCount(0);
    onResetWnd();
}

void Zan_LayerChatList::enterGM() {
    enterTab(feedback, channel_);
    onResetWnd();
}

void Zan_LayerChatList::enterSiLiao() {
    // Remembers the private chat itself, so that the hint of new messages stays as it was.
    enterTab(contacts, contacts);
    dirty();
}

void Zan_LayerChatList::enterSiLiaoChat() {
    channel_ = conversation;
    // Has the open contact's lines loaded before the redraw, which reads them through
    // getCurrentChatList.
    chat().GetChatlist(chat().getChatroleid());
    removeChildByTag(coveringChildTag);
    // Must come before onResetWnd, which calls this function again while the flag is set; the two
    // would otherwise call each other without end.
    chat().setisInSiLiao(false);
    onResetWnd();
}

// A player outside the union who opens its tab gets the join notice, and neither the send bar nor
// the edit field, whatever the channel's view says.
void Zan_LayerChatList::showChannelParts() {
    const ChatChannelView& view = viewOfChannel(channel_);
    const bool unionLocked = channel_ == guild && !inUnion();
    sendBar_->setVisible(view.sendBar && !unionLocked);
    edit_->setVisible(!unionLocked && channel_ != contacts);
    feedback_->setVisible(view.feedbackForm);
    chatMain_->setVisible(!view.feedbackForm);
    notInUnion_->setVisible(unionLocked);
    chooseFriend_->setVisible(channel_ == contacts);
}

// Only the world channel can lock the input, by the player's restriction. The union and a
// conversation open it again, which matters after a visit to a locked world tab; other channels
// leave it as it was.
void Zan_LayerChatList::applyWorldGate() {
    if (channel_ == world)
        return enableInput(
            Vey_FunctionConfigure::getInstance()->getIsRoleOutOfRestrict(FunctionType::worldChat));
    if (channel_ == guild || channel_ == conversation) enableInput(true);
}

// The cover takes the opposite state, so the field and the cover are never enabled together.
void Zan_LayerChatList::enableInput(bool enabled) {
    edit_->setEnabled(enabled);
    cover_->setEnabled(!enabled);
    cover_->setVisible(!enabled);
}

// Redraw

void Zan_LayerChatList::onResetWnd() {
    // The hint and its count belong to one channel. Going from the world with 4 new lines to the
    // union finds the world remembered, so the hint goes and the count returns to 0.
    if (chat().getLastChatType() != channel_) {
        newMessage_->setVisible(false);
        newCount_ = 0;
    }
    showChannelParts();
    sumContactUnread();
    placeTables();
    applyWorldGate();
    // Done before shown_ is filled, so that union lines still held do not appear to a player who
    // is in no union.
    if (channel_ == guild && !inUnion()) chat().clearUnionMessages();
    setText();

    shown_.clear();
    // The contacts tab has rows of contacts and no lines, so shown_ stays empty there.
    if (const ChatLines* lines = channel_ == contacts ? nullptr : getCurrentChatList()) {
        for (const Zan_ChatData& line : *lines) {
            // A filtered line is left out before appendTalkLine, so it takes none of the 50
            // places.
            if (!chat().isFiltMessage(line.roleName, line.time)) appendTalkLine(shown_, line, shownLineLimit);
        }
    }
    showShownLines(true);
    showNode_->setPositionY(showNodeHeight_);
    resetStatus();
    // The friend picker sets this flag together with the chosen contact. The redraw that follows
    // ends here and goes over to the conversation, which clears the flag and redraws once more.
    if (chat().getisInSiLiao()) enterSiLiaoChat();
}

void Zan_LayerChatList::placeTables() {
    const ChatChannelView& view = viewOfChannel(channel_);
    const Size area = chatArea_->getContentSize();
    // In a conversation its contact stays on top, with the lines below.
    const float contactHeight = view.messages ? contactCellSize_.height : area.height;
    contactHolder_->setVisible(view.contacts);
    contactHolder_->setContentSize({area.width, contactHeight});
    // Heights count from the bottom. With an area 600 high and a contact cell of 100, a
    // conversation puts its contact at 500 and gives the lines the 500 below; the contacts tab has
    // a holder of 600 at 0.
    contactHolder_->setPosition({0, area.height - contactHeight});
    messageHolder_->setVisible(view.messages);
    messageHolder_->setContentSize({area.width, view.contacts ? area.height - contactHeight : area.height});
    messageHolder_->setPosition({});
    if (view.contacts) reloadContacts();
}

void Zan_LayerChatList::reloadContacts() {
    Zan_ChaterDataSource::show(contacts_, contactHolder_, contactCellSize_, channel_ == conversation);
    // Comes after the rows are shown, because the hint depends on their number.
    showEmptyHint();
}

// A channel without a line, or the whispers without a contact, says so rather than stand empty.
void Zan_LayerChatList::showEmptyHint() {
    const ChatChannelView& view = viewOfChannel(channel_);
    const bool unionLocked = channel_ == guild && !inUnion();
    // Where a channel has lines, they alone decide: a conversation without a line counts as empty
    // although its contact stands above.
    const bool empty = view.messages ? shown_.empty() : view.contacts && contacts_.getCount() == 0;
    emptyHint_->setVisible(empty && !unionLocked && !view.feedbackForm);
}

// An empty list counts as showing its newest line, and the table is then not touched. Otherwise
// one unit of slack absorbs rounding: with a largest offset of 300, 299.2 is still at the end and
// 298 is not.
bool Zan_LayerChatList::isNewestInView() const {
    const TableView* table = messages_.getTable();
    return messages_.getCount() == 0 || table->getOffset().y >= table->maxOffset().y - 1;
}

// The row builder also clears the hint of new messages: making the row of the last line means that
// the player has reached it. Anything that changes when rows are built changes when the hint goes.
void Zan_LayerChatList::showShownLines(bool keepNewestInView) {
    messages_.show(messageHolder_, messageCellSize_, shown_, [this](const Zan_ChatData& line) -> Ref<Node> {
        // The newest line is in view: nothing new is out of sight any more.
        if (!shown_.empty() && line == shown_.back()) {
            newMessage_->setVisible(false);
            newCount_ = 0;
        }
        return make<Zan_NodeChatInformation>(line, channel_ != conversation);
    });
    // Only after show, since the end to scroll to depends on the rows just given.
    if (keepNewestInView) messages_.scrollToEnd();
    showEmptyHint();
}

void Zan_LayerChatList::addMessage(const Zan_ChatData& line) {
    // Read before the line goes in; afterwards the list is longer and the old position would no
    // longer count as the end.
    const bool newestInView = isNewestInView();
    const bool full = shown_.size() >= shownLineLimit;
    // During a drag the line goes into shown_ without a redraw, so that the table is not rebuilt
    // under the finger. A full list cannot take this way, because plain appending would exceed the
    // limit.
    if (!full && messages_.getTable()->isDragging()) {
        shown_.push_back(line);
        return;
    }
    const float scroll = messages_.getScroll();
    appendTalkLine(shown_, line, shownLineLimit);
    showShownLines(newestInView);
    // The lines in view stay where they are when the oldest makes room.
    if (!newestInView && full) messages_.setScroll(std::max(0.0F, scroll - messageCellSize_.height));
}

// The same last line may be announced more than once, so it is added only if it differs from the
// last one shown. The texts and marks are renewed in either case.
void Zan_LayerChatList::goAddChat(const Zan_ChatData& line) {
    if (shown_.empty() || shown_.back() != line) addMessage(line);
    setText();
}

// Works on a copy of the contacts. In a conversation the open contact counts as read and the copy
// is saved back: with 3 unread from the open contact and 2 from another, the mark shows 2 and the
// 3 are gone for good. In other channels the counts are only added up.
void Zan_LayerChatList::sumContactUnread() {
    std::vector<Zan_ChatList> contacts = chat().getContacts();
    int unread = 0;
    for (Zan_ChatList& contact : contacts) {
        if (channel_ == conversation && contact.roleID == chat().getChatroleid()) contact.messageCount = 0;
        unread += contact.messageCount;
    }
    if (channel_ == conversation) chat().save_chater_list(std::move(contacts));
    showUnread(ChatChannel::contacts, unread);
}

// A count of zero hides the mark and leaves its old text. Otherwise the text is set first, because
// fitBadge is handed the label to fit the mark to.
void Zan_LayerChatList::showUnread(ChatChannel tab, int count) {
    const size_t index = tabIndex(tab);
    notices_[index]->setVisible(count > 0);
    if (count <= 0) return;
    unread_[index]->setText(shown::count(count));
    fitBadge(*notices_[index], *unread_[index]);
}

void Zan_LayerChatList::setText() {
    if (newCount_ > 0 && (channel_ == world || channel_ == guild)) {
        newMessage_->setVisible(true);
        newMessageText_->setText(format(getText("30000093"), std::min(newCount_, unreadShownLimit)));
    } else {
        newMessageText_->setText({});
    }
    // Has to precede the marks: it sets the count of the channel shown to 0, so an open world tab
    // with 5 unread lines gets no mark.
    selectButton();
    showUnread(world, std::min(chat().getWorldMessageCount(), unreadShownLimit));
    showUnread(guild, std::min(chat().getUnionMessageCount(), unreadShownLimit));
    notices_[tabIndex(feedback)]->setVisible(false);
}

void Zan_LayerChatList::selectButton() {
    // Tested before viewOfChannel is asked, so a channel without a view is only logged, and the
    // tabs and counts stay as they were.
    if (std::ranges::find(chatChannelViews, channel_, &ChatChannelView::channel) ==
        std::end(chatChannelViews))
        return logInfo("{}", format("illegal status %d", static_cast<int>(channel_)));
    // The view names the tab to light, so a channel without a button of its own can light
    // another's.
    const ChatChannel tab = viewOfChannel(channel_).tab;
    for (size_t index = 0; index < tabs_.size(); ++index) tabs_[index]->setSelected(chatTabs[index] == tab);
    if (channel_ == world) chat().setWorldMessageCount(0);
    if (channel_ == guild) chat().setUnionMessageCount(0);
}

void Zan_LayerChatList::resetStatus() {
    cooldown_.restart(sendButton_);
}

// Talking

void Zan_LayerChatList::onCommitClicked() {
    TalkText typed = checkTalkText(edit_->getText(), tooLongLine);
    // A refusal is the key of the text to show. Nothing is sent, and what was typed stays in the
    // field.
    if (!typed.refusal.empty()) return Zan_Message::showMessage(getText(typed.refusal));
    lastSentText_ = typed.text;
    // The field is not emptied here but in the handler of the reply, so a line that the server
    // refuses can be sent again.
    if (channel_ == conversation)
        return chat().cs_talk_send_whisper(chat().getChatroleid(), std::move(typed.text));
    chat().cs_talk_world(channel_, std::move(typed.text));
}

// The reply carries no text, so the line comes from the manager's last sent message. It is stored
// under the reply's channel, but added to the window only if that channel is still shown: a world
// line confirmed after a change to the union waits in the world's list.
void Zan_LayerChatList::sc_talk_world(const TalkWorldResult& reply) {
    if (reply.result != 1) return;
    edit_->setText({});
    Zan_ChatData own = chat().lastSentMessage();
    chat().insertMessage(reply.channel, own);
    if (reply.channel == channel_) addMessage(own);
    resetStatus();
}

void Zan_LayerChatList::sc_talk_send_whisper(const TalkSendWhisperResult& reply) {
    if (reply.result != 1) return;
    edit_->setText({});
    Zan_ChatData own = chat().lastSentMessage();
    // Set before the line is stored and shown, so that both copies are equal.
    own.vip = 0;
    chat().keepOwnWhisper(own);
    addMessage(own);
    resetStatus();
}

void Zan_LayerChatList::sc_talk_get_whisper() {
    if (channel_ == conversation) {
        chat().GetChatlist(chat().getChatroleid());
        const ChatLines& lines = *chat().getChatListByType(conversation);
        // Only a last line from the contact is added here; the player's own come through
        // sc_talk_send_whisper.
        if (!lines.empty() && lines.back().roleID == chat().getChatroleid()) addMessage(lines.back());
    }
    dirty();
}

// Takes the newest line from the manager's list and not from the push itself, so the manager must
// have stored it before this runs.
void Zan_LayerChatList::sc_talk_world_message(const TalkWorldMessage& push) {
    const ChatLines* lines = chat().getChatListByType(push.channel);
    if (!lines || lines->empty()) return;
    const Zan_ChatData& last = lines->back();
    // A line that already ends the list is neither added nor counted a second time.
    if (!shown_.empty() && shown_.back() == last) return;
    if (!chat().isFiltMessage(last.roleName, last.time) && push.channel == channel_) {
        // Counted before the line is added, because building its row sets the count back to 0;
        // counted afterwards, a line already in view would still be announced.
        if (!isNewestInView()) ++newCount_;
        addMessage(last);
    }
    // Runs for pushes of other channels too, so that their marks follow.
    setText();
}

void Zan_LayerChatList::sc_friend_notify_delete(const FriendNotifyDelete& push) {
    if (push.kind != FriendListKind::friends) return;
    const uint32_t gone = push.roleID;
    chat().delete_chat_list(gone);
    // A conversation with the lost friend falls back to the contacts, and an open contacts tab is
    // drawn again. In any other channel only the stored contacts change.
    if ((channel_ == conversation && chat().getChatroleid() == gone) || channel_ == contacts) {
        enterSiLiao();
        Zan_Message::showMessage(getText("30000004"));
        reloadContacts();
    }
    chat().get_chater_list();
    chat().save_chater_list(chat().getContacts());
}

void Zan_LayerChatList::onVoiceNotice(std::string_view channel) {
    if (channel == "3") {
        const ChatLines& union_ = *chat().getChatListByType(guild);
        if (!union_.empty() && channel_ == guild && (shown_.empty() || shown_.back() != union_.back()) &&
            !chat().isFiltMessage(union_.back().roleName, union_.back().time)) {
            chat().setUnionMessageCount(chat().getUnionMessageCount() + 1);
            goAddChat(union_.back());
        }
    } else if (channel_ == conversation) {
        chat().GetChatlist(chat().getChatroleid());
        const ChatLines& lines = *chat().getChatListByType(conversation);
        const uint32_t own = Zan_RoleData::getInstance()->getUID();
        // Lines of either side count, unlike in sc_talk_get_whisper, so the player's own voice
        // lines appear through this notice as well.
        if (!lines.empty() && (lines.back().roleID == chat().getChatroleid() || lines.back().roleID == own))
            goAddChat(lines.back());
    }
    dirty();
}

// The other buttons

void Zan_LayerChatList::onSendTouch() {
    // Tells the player which level opens the world chat. Without a gate entry, or with one already
    // activated, the touch does nothing.
    const auto* gate =
        Vey_FunctionConfigure::getInstance()->queryActivatRestrictItemByType(FunctionType::worldChat);
    if (gate && !gate->isActivated())
        Zan_Message::showMessage(format(getText("40000016"), gate->restrictRoleLevel));
}

void Zan_LayerChatList::onJoinClick() {
    const auto* unionHall =
        Vey_FunctionConfigure::getInstance()->queryFunctionItemByType(FunctionType::unionHall);
    // With a needed level of 20, a player at 19 gets the message and one at 20 goes on. Without an
    // entry for the hall no level is asked.
    if (unionHall && Zan_RoleData::getInstance()->getLevel() < unionHall->needLevel) {
        return Zan_Message::showMessage(
            format(getText("40000030"), unionHall->functionName, unionHall->needLevel));
    }
    if (MainSceneLayer* main = MainSceneLayer::running()) main->goLayerHome();
    openUnion();
    // Last, because leaving the parent may release this window; no member may be used after it.
    removeFromParent();
}

void Zan_LayerChatList::onChooseFriend() {
    pushLayer(make<Zan_LayerSiLiaoFriendList>(), Push::onTop);
}

void Zan_LayerChatList::onSendClicked() {
    if (!mayFeedBack()) return Zan_Message::showMessage(getText("40000020"));
    chenkFeedBack(feedbackTitle_->getText(), content_->getText());
}

// The title is tested first, so with both fields empty only the title is asked for. The fields are
// not cleared here; the listener for FeedbackResult does that on success.
void Zan_LayerChatList::chenkFeedBack(const std::string& title, const std::string& content) {
    if (title.empty()) return Zan_Message::showMessage(getText("40000028"));
    if (content.empty()) return Zan_Message::showMessage(getText("40000029"));
    Zan_Message::showWait();
    sendFeedBack(title, content);
}

void Zan_LayerChatList::onCloseClick() {
    removeFromParent();
}
