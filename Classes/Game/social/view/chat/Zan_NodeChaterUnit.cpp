/*
 * Shows one contact of the private chat and moves the player between the contact list and the
 * conversation with him. The row draws from its own copy of the contact, so a change that must
 * last is also written to the chat manager's list, which is fetched, changed and saved as a whole.
 * Opening stores the contact's ID in the manager before the window switches, and closing clears it
 * and writes the last line back. Only a row with an open drawer listens for whisper replies, while
 * voice lines reach a row as long as it is on screen.
 */
#include "Game/social/view/chat/Zan_NodeChaterUnit.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/social/data/Zan_ChatDataManager.h"
#include "Game/social/view/chat/Zan_LayerChatList.h"
#include "Game/social/view/chat/showFriendLooks.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/controls/MenuItem.h"
#include "engine/core/Notifications.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

Zan_ChatDataManager& chat() {
    return *Zan_ChatDataManager::getInstance();
}

/// A voice line keeps its length ahead of a "|".
std::string_view previewOf(const Zan_ChatData& line) {
    // A line "5|hello" that is not plain text gives "hello", and one without a bar is shown whole.
    // The view points into the line's own message, so it must not outlive the line.
    if (line.msgType == ChatMessageType::text) return line.message;
    const size_t bar = line.message.find('|');
    return bar == std::string::npos ? std::string_view{line.message}
                                    : std::string_view{line.message}.substr(bar + 1);
}

}  // namespace

Zan_NodeChaterUnit::Zan_NodeChaterUnit(std::optional<Zan_ChatList> contact, bool drawerOpen)
    : contact_(std::move(contact)), drawerOpen_(drawerOpen) {
    loadLayout("ccbfiles/obj_chat_person.ccbi");
    if (const Ref<Node> arrow = loadResource("ccbfiles/efc_chat_arrow.ccbi")) {
        arrow->setPosition(arrowPlace_->getPosition());
        arrow->setRotation(drawerOpen_ ? 180 : 0);
        arrowPlace_->getParent()->addChild(arrow);
    }
    openButton_->setZoomsOnPress(false);
    openButton_->setSelected(drawerOpen_);
    drawer_->setVisible(drawerOpen_);
    redrawIfDirty();
    if (drawerOpen_) {
        listen<TalkSendWhisperResult>([this](const TalkSendWhisperResult& reply) {
            // With any other result the row and the saved entry keep the last line they had.
            if (reply.result == 1) takeLastWhisper();
        });
        // The chat store reads the list, which may be long; the row takes its last line from there.
        onArrival({TalkGetWhisperReply::id}, [this] { takeLastWhisper(); });
    }
}

void Zan_NodeChaterUnit::bind(LayoutBinder& layout) {
    layout.member("cellSize", size_);
    layout.member("NodeChouti", drawer_);
    layout.member("node_Unread", unreadMark_);
    layout.member("roleName", name_);
    layout.member("lastMessage", lastMessage_);
    layout.member("unread", unread_);
    layout.member("level", level_);
    layout.member("online", online_);
    layout.member("status", status_);
    layout.member("roleIcon", head_);
    layout.member("arrowposition", arrowPlace_);
    layout.member("OpenChoutiButton", openButton_);
    layout.member("m_pNodeSound", voiceMark_);
    layout.button("OpenChouti", &Zan_NodeChaterUnit::openChouTi);
    layout.button("onCloseClick", &Zan_NodeChaterUnit::onCloseClick);
}

void Zan_NodeChaterUnit::onEnter() {
    Zan_LayerWindow::onEnter();
    onScreen_ = true;
    engine::observe(this, Zan_ChatDataManager::voiceNotification,
                    [this](std::string_view channel) { onReciveSound(channel); });
}

// Undoes what onEnter() set up, in reverse order. The two must stay paired, since a row may enter
// and leave the screen more than once.
void Zan_NodeChaterUnit::onExit() {
    onScreen_ = false;
    engine::stopObserving(this, Zan_ChatDataManager::voiceNotification);
    Zan_LayerWindow::onExit();
}

// Everything is drawn from contact_, so code that changes the contact sets contact_ first and then
// calls dirty(). The measuring row has no contact and keeps the layout's own texts.
void Zan_NodeChaterUnit::onResetWnd() {
    if (!contact_) return;
    name_->setText(contact_->roleName);
    lastMessage_->setText(previewOf(*contact_));
    voiceMark_->setVisible(contact_->msgType != ChatMessageType::text);
    unread_->setText(shown::count(contact_->messageCount));
    unreadMark_->setVisible(contact_->messageCount > 0);
    level_->setText(shown::level(contact_->level));
    showFriendLooks({*head_, *online_, *status_}, *contact_, contact_->logoutTime);
}

// The change is made on a fetched list, which counts only once it is saved. If the contact is no
// longer in the list, the list is saved as it was.
void Zan_NodeChaterUnit::updateContact(const std::function<void(Zan_ChatList&)>& change) const {
    std::vector<Zan_ChatList> contacts = chat().getContacts();
    for (Zan_ChatList& contact : contacts) {
        if (contact.roleID == getRoleID()) change(contact);
    }
    chat().save_chater_list(std::move(contacts));
}

// One button serves both ways: with the drawer open it leads back through onCloseClick().
// Otherwise the chat flag starts as false, and onCloseClick() reads it later to tell whether the
// two talked.
void Zan_NodeChaterUnit::openChouTi() {
    auto* window = findAncestor<Zan_LayerChatList>();
    if (!window || !contact_) return;
    if (drawerOpen_) return onCloseClick();
    chat().setisRealChat(false);
    chat().setChatroleid(contact_->roleID);
    // The count is cleared in the row's copy and in the saved entry; with the copy alone, it would
    // come back once the list is read again.
    contact_->messageCount = 0;
    updateContact([](Zan_ChatList& contact) { contact.messageCount = 0; });
    window->enterSiLiaoChat();
}

// Does one of two things, told apart by the window's channel. Outside the conversation it deletes
// the contact from the saved list; inside it writes the last line into his entry and returns to
// the contact list.
void Zan_NodeChaterUnit::onCloseClick() {
    auto* window = findAncestor<Zan_LayerChatList>();
    if (!window || !contact_) return;
    if (window->getCurChannelType() != ChatChannel::conversation) {
        chat().setChatroleid(0);
        std::vector<Zan_ChatList> contacts = chat().getContacts();
        std::erase_if(contacts,
                      [this](const Zan_ChatList& contact) { return contact.roleID == getRoleID(); });
        chat().save_chater_list(std::move(contacts));
        window->dirty();
        return window->reloadContacts();
    }
    chat().setChatroleid(0);
    const ChatLines& batch = chat().getWhisperBatch();
    const ChatLines& lines = *chat().getChatListByType(ChatChannel::conversation);
    const bool chatted = chat().getisRealChat();
    // The pointer leads into the manager's own lines, so these must stay unchanged until the
    // message is copied below. It is null when the conversation's list is needed but empty.
    const Zan_ChatData* last = chatted && !batch.empty() ? &batch.back()
                               : lines.empty()           ? nullptr
                                                         : &lines.back();
    std::vector<Zan_ChatList> contacts = chat().getContacts();
    const auto entry = std::ranges::find(contacts, getRoleID(), &Zan_ChatList::roleID);
    // A contact gone from the list is not put back. The stock text counts as plain text, so no
    // voice mark stands beside it. The rotation turns A, B, C into C, A, B for C and keeps the
    // others in order.
    if (entry != contacts.end()) {
        entry->message = last ? last->message : getText("30000003");
        entry->msgType = last ? last->msgType : ChatMessageType::text;
        // Who was talked to comes first.
        if (chatted) std::rotate(contacts.begin(), entry, std::next(entry));
    }
    chat().save_chater_list(std::move(contacts));
    window->enterSiLiao();
}

void Zan_NodeChaterUnit::takeLastWhisper() {
    // A batch may hold the whispers of several senders: only his, or the player's own to him, count here.
    const uint32_t own = Zan_RoleData::getInstance()->getUID();
    const ChatLines& batch = chat().getWhisperBatch();
    // Runs from the back, so the latest match wins: of lines by him, by the player and by a third
    // person, in this order, the player's is taken.
    const auto last = std::ranges::find_if(batch.rbegin(), batch.rend(), [&](const Zan_ChatData& line) {
        return line.roleID == getRoleID() || line.roleID == own;
    });
    if (last == batch.rend() || !contact_) return;
    contact_->message = last->message;
    contact_->messageCount = 0;
    contact_->msgType = ChatMessageType::text;
    updateContact([&](Zan_ChatList& contact) {
        contact.message = last->message;
        contact.msgType = ChatMessageType::text;
        contact.messageCount = 0;
    });
    dirty();
}

void Zan_NodeChaterUnit::onReciveSound(std::string_view channel) {
    // The method can also be called directly, not just through the observer, so it checks for
    // itself that the row is on screen.
    if (channel == "3" || !onScreen_ || !contact_) return;
    const ChatLines& batch = chat().getWhisperBatch();
    if (batch.empty()) return;
    contact_->message = batch.back().message;
    contact_->msgType = ChatMessageType::voice;
    contact_->messageCount = 0;
    dirty();
}
