/*
 * Lets the player choose a friend to whisper to and hands the choice to the chat manager. The
 * picker shows the whole friend list or, after a search, the matches in found_. A tap on a row
 * puts the friend first among the contacts, sets the flag for the private chat and closes the
 * picker with a reset, and the chat window acts on the flag when it redraws.
 */
#include "Game/social/view/chat/Zan_LayerSiLiaoFriendList.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/FriendMessages.h"
#include "Game/player/data/Zan_FriendManager.h"
#include "Game/player/view/Zan_LayerWarningHeader.h"
#include "Game/social/data/FriendSearch.h"
#include "Game/social/data/Zan_ChatDataManager.h"
#include "Game/social/view/chat/showFriendLooks.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/EditBoxes.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/EditBox.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr float listWaitSeconds = 60;

Zan_FriendManager& friends() {
    return *Zan_FriendManager::getInstance();
}

}  // namespace

Zan_LayerSiLiaoFriendList::Zan_LayerSiLiaoFriendList() {
    loadLayout("ccbfiles/gui_chat_friendlist.ccbi");
    rowSize_ = make<Zan_NodeSiLiaoFriendUnit>()->getNodeSize();
    // Sorts the friends already held, which are shown until the reply brings a new list.
    friends().sortFriendsByFightPower();
    dropSixPerEmSpaces(*search_);
    addChild(make<Zan_LayerWarningHeader>());
    onArrival({FriendGetListReply::id}, [this] {
        Zan_Message::removeALLMessage();
        // The reply lists them in the server's order.
        friends().sortFriendsByFightPower();
        showRows();
    });
    // Asked for once, when the picker opens; the friend manager itself keeps a minute between two asks.
    if (friends().cs_friend_get_list()) {
        Zan_Message::showMessage("获取好友列表...");
        Zan_Message::showWait(listWaitSeconds);
    }
}

void Zan_LayerSiLiaoFriendList::bind(LayoutBinder& layout) {
    layout.member("nodelist", list_);
    layout.member("m_pEmptyHint", emptyHint_);
    layout.member("m_pNodeEdit", search_);
    layout.button("onCloseClick", [this] { popLayer(Reset::yes); });
    layout.button("onClearClikced", &Zan_LayerSiLiaoFriendList::onClearClikced);
    layout.button("onCommitClicked", &Zan_LayerSiLiaoFriendList::onCommitClicked);
}

// An unset found_ means no search and gives all friends; a set but empty one means that nobody
// matched and gives no rows. Testing only for emptiness would mix up the two.
const std::vector<Zan_DataFriend>& Zan_LayerSiLiaoFriendList::shownFriends() const {
    return found_ ? *found_ : friends().getArrayFriend();
}

void Zan_LayerSiLiaoFriendList::onResetWnd() {
    showRows();
}

void Zan_LayerSiLiaoFriendList::showRows() {
    // A search that found nobody says so in the list, after its toast has gone; so does a player without
    // friends.
    emptyHint_->setText(found_ ? getText("30000019") : "这里还没有人");
    emptyHint_->setVisible(shownFriends().empty());
    rows_.show(list_, rowSize_, shownFriends(),
               [](const Zan_DataFriend& person) { return make<Zan_NodeSiLiaoFriendUnit>(person); });
}

void Zan_LayerSiLiaoFriendList::onCommitClicked() {
    // Searches all friends and not the last matches, so a second search does not narrow the first.
    found_ = friendsNamed(friends().getArrayFriend(), search_->getText());
    if (found_->empty()) Zan_Message::showMessage(getText("30000019"));
    showRows();
}

void Zan_LayerSiLiaoFriendList::onClearClikced() {
    search_->setText({});
    found_.reset();
    showRows();
}

// A row

Zan_NodeSiLiaoFriendUnit::Zan_NodeSiLiaoFriendUnit(std::optional<Zan_DataFriend> person)
    : person_(std::move(person)) {
    loadLayout("ccbfiles/obj_chat_friendunit.ccbi");
    // A row without a person serves only to be measured, as the picker does for rowSize_, so the
    // layout must be loaded before this return.
    if (!person_) return;
    name_->setText(person_->roleName);
    level_->setText(shown::level(person_->level));
    fightPower_->setText(shown::count(person_->fightPower));
    const Zan_ChatData looks{.title = person_->title, .isMale = person_->isMale, .head = person_->head};
    showFriendLooks({*head_, *online_, *status_}, looks, person_->logoutTime);
}

void Zan_NodeSiLiaoFriendUnit::bind(LayoutBinder& layout) {
    layout.member("cellSize", size_);
    layout.member("roleName", name_);
    layout.member("level", level_);
    layout.member("fightPower", fightPower_);
    layout.member("online", online_);
    layout.member("status", status_);
    layout.member("roleIcon", head_);
    layout.button("onSiLiao", &Zan_NodeSiLiaoFriendUnit::onSiLiao);
}

void Zan_NodeSiLiaoFriendUnit::onSiLiao() {
    if (!person_) return;
    Zan_ChatDataManager& chat = *Zan_ChatDataManager::getInstance();
    chat.setChatroleid(person_->roleID);
    chat.setisInSiLiao(true);
    chat.get_chater_list();

    Zan_ChatList contact;
    contact.roleID = person_->roleID;
    contact.roleName = person_->roleName;
    contact.level = person_->level;
    contact.isMale = person_->isMale;
    contact.head = person_->head;
    contact.title = person_->title;
    contact.logoutTime = person_->logoutTime;
    // Loads this friend's lines first, since the preview below is taken from the last of them.
    // Without a line a fixed text stands in.
    chat.GetChatlist(person_->roleID);
    const ChatLines& lines = *chat.getChatListByType(ChatChannel::conversation);
    contact.message = lines.empty() ? getText("30000003") : lines.back().message;
    contact.msgType = lines.empty() ? ChatMessageType::text : lines.back().msgType;

    std::vector<Zan_ChatList> contacts = chat.getContacts();
    // Removes an older entry of the same friend, so that each stands in the list once: from 7, 4,
    // 9 a tap on 9 makes 9, 7, 4.
    std::erase_if(contacts, [&](const Zan_ChatList& other) { return other.roleID == contact.roleID; });
    contacts.insert(contacts.begin(), std::move(contact));
    chat.save_chater_list(std::move(contacts));
    // Comes last, after the contacts are saved: the reset may redraw the window below at once, and
    // this row goes with the picker.
    if (auto* picker = findAncestor<Zan_LayerSiLiaoFriendList>()) picker->popLayer(Reset::yes);
}
