/*
 * Builds the rows of the friend windows and carries out what their buttons ask for. A create
 * function makes a row and hands it a person, whom the row copies and draws in onResetWnd(); the
 * binding and the looks common to the rows sit in FriendRow. Taps become requests to the friend
 * manager, party invitations or windows pushed onto the host. The host is looked up among the
 * row's ancestors when it is needed, so its choices take effect only once the row hangs in its
 * window.
 */
#include "Game/social/view/friends/FriendRows.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/FunctionType.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/data/Zan_FriendManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/friendHomes.h"
#include "Game/player/data/ownParty.h"
#include "Game/player/view/BoardHosts.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/social/data/FriendTexts.h"
#include "Game/social/view/board/Zan_LayerChatBoard.h"
#include "Game/social/view/mailWindows.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperShapes.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/Button.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr Color grey{68, 68, 68}, white{255, 255, 255};
/// A person may be invited to the party again this long after the last invitation.
constexpr uint32_t reinviteSeconds = 10;
// Tested with "greater than" in mayAddFriend(): this cap lets a player with 99 friends pass and
// refuses one with 100.
constexpr size_t mostFriends = 99;

bool isPlayer(uint32_t roleID) {
    return roleID == Zan_RoleData::getInstance()->getUID();
}

/// Measures a fresh row once; (-1, -1) while its layout lacks the size node.
template <class Row>
Size cachedSize(Size& cache) {
    // A negative width means not measured yet. A layout without the size node gives -1 again, so
    // its row is built anew on the next call.
    if (cache.width < 0) {
        const Ref<Row> row = make<Row>();
        cache = row->getNodeSize();
    }
    return cache;
}

Size sizeOf(const Member<Node>& node) {
    return node ? node->getContentSize() : Size{-1, -1};
}

void showHead(Sprite& icon, const Zan_DataFriend& person) {
    NSGameHelper::setRoleIcon(&icon, person.isMale, person.head, person.title);
}

/// The board for the person, pushed onto the friend window that holds the row, where everyone listed is a
/// friend, or onto the party's invitation window, whose board tells a friend from a stranger itself.
Zan_LayerChatBoard* openBoard(const Node& row, const std::string& name, uint32_t roleID) {
    // The result is null for the player himself and for a row in neither kind of window, so
    // callers check it before touching the board.
    if (isPlayer(roleID)) return nullptr;
    Zan_LayerWindow* friendWindow = enclosingWindow<FriendRowHost>(row);
    Zan_LayerWindow* host = friendWindow ? friendWindow : enclosingWindow<PartyInviteHost>(row);
    if (!host) return nullptr;
    // The returned pointer owns nothing: once this function ends, the board lives on only through
    // the host it was pushed onto.
    const Ref<Zan_LayerChatBoard> board = Zan_LayerChatBoard::create(name, static_cast<int32_t>(roleID));
    host->pushLayer(board, Push::onTop);
    if (friendWindow) board->setAddFriendButtonEnable(false);
    return board.get();
}

template <class Row>
Ref<Row> rowFor(const Zan_DataFriend* person) {
    // No person gives no row, so the caller has to expect null. setData() draws the row before it
    // has a parent; whatever depends on the host window needs another redraw after the row is
    // added.
    if (!person) return nullptr;
    auto row = make<Row>();
    row->setData(person);
    return row;
}

}  // namespace

// The name Ann with the location North gives "Ann[North]"; with an empty location it stays "Ann".
std::string nameWithLocation(const Zan_DataFriend& person) {
    return person.location.empty() ? person.roleName : person.roleName + "[" + person.location + "]";
}

// Answers whether a friend request may go out, and tells the player the reason if not. The tests
// run from the player himself over the fixed cap to the limit of his VIP level, and only the first
// that fails shows a message.
bool mayAddFriend(uint32_t roleID) {
    if (isPlayer(roleID)) {
        Zan_Message::showMessage("不能添加自己为好友。");
        return false;
    }
    const size_t friends = Zan_FriendManager::getInstance()->getArrayFriend().size();
    if (friends > mostFriends) {
        Zan_Message::showMessage(getText("40000036"));
        return false;
    }
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    // A VIP level without a row in the table leaves the limit at 0, which refuses even the first
    // friend. If several rows had the level, the last would count.
    int32_t limit = 0;
    for (const Zan_VipConfig& row : role->getVipConfigs()) {
        if (row.level == role->getVipLevel()) limit = row.maxFriendNum;
    }
    // The limit is raised to at least 0 before the cast, since a negative one would turn into a
    // huge size_t and let everyone pass. With a limit of 30, a player with 29 friends passes and
    // one with 30 does not.
    if (friends >= static_cast<size_t>(std::max(limit, 0))) {
        Zan_Message::showMessage("好友数量已达到上限，提升vip等级可提高上限。");
        return false;
    }
    return true;
}

// What every row has

Size FriendRow::getNodeSize() const {
    return sizeOf(size_);
}

// Binds the nodes that the rows' layouts have in common. Only the size node goes by different
// names, "size" or "cellSize", so the caller passes it.
void FriendRow::bindPerson(LayoutBinder& layout, std::string_view sizeNode) {
    layout.member(sizeNode, size_);
    layout.member("roleIcon", roleIcon_);
    layout.member("roleLevel", level_);
    layout.member("roleName", name_);
    layout.member("fightPower", power_);
    layout.button("onRoleInfoClicked", &FriendRow::onRoleInfoClicked);
}

// The pattern must have one place for the level: for level 12, "%d" shows 12 and "Lv.%d" shows
// Lv.12.
void FriendRow::showPerson(std::string_view levelPattern) {
    if (!person_) return;
    showHead(*roleIcon_, *person_);
    power_->setText(shown::count(person_->fightPower));
    level_->setText(format(levelPattern, person_->level));
    name_->setText(nameWithLocation(*person_));
}

void FriendRow::onRoleInfoClicked() {
    if (person_) openBoard(*this, person_->roleName, person_->roleID);
}

// A friend

Ref<Vey_NodeFriendInformation> Vey_NodeFriendInformation::create(const Zan_DataFriend* person) {
    return rowFor<Vey_NodeFriendInformation>(person);
}

Vey_NodeFriendInformation::Vey_NodeFriendInformation() {
    loadLayout("ccbfiles/obj_friend_information.ccbi");
    // A gift whose answer never came may be sent again, as the friend's state still says.
    sending_.onLetGo([this] { dirty(); });
}

void Vey_NodeFriendInformation::bind(LayoutBinder& layout) {
    bindPerson(layout, "size");
    layout.member("m_pSprite_level", levelBack_);
    layout.member("m_pBtHeadInfo", headInfo_);
    layout.member("m_pNodeMail", nodeMail_);
    layout.member("m_pBtMail", mailButton_);
    layout.member("m_pNodeSend", nodeSend_);
    layout.member("m_pBtSendEnergy", send_);
    layout.member("m_pTTFSendEnergy", sendText_);
    layout.member("NodeJiaYuan", homeland_);
    layout.member("IconMonster", monster_);
    layout.member("IconFrame", monsterFrame_);
    layout.members("star{}", stars_);
    layout.member("m_pBtGoFriendHome", goHome_);
    layout.member("gold", gold_);
    layout.member("badge", badge_);
    layout.member("m_pGiveEnergyIcon", giftIcon_);
    layout.button("onSendEnergyClicked", &Vey_NodeFriendInformation::onSendEnergyClicked);
    layout.button("onGoFriendHomeClicked", &Vey_NodeFriendInformation::onGoFriendHomeClicked);
    layout.button("onMailClicked", &Vey_NodeFriendInformation::onMailClicked);
}

// The person is copied, so the pointer has to be valid only during the call. Changes made to the
// friend elsewhere reach the row when setData() is called again.
void Vey_NodeFriendInformation::setData(const Zan_DataFriend* person) {
    if (!person) return;
    person_ = *person;
    onResetWnd();
}

// Call this after setData(): a redraw decides by the friend's level whether the home part shows,
// and would bring it back over the mail button's row.
void Vey_NodeFriendInformation::setIsMail(bool isMail) {
    mail_ = isMail;
    if (!isMail) return;
    nodeMail_->setVisible(true);
    mailButton_->setVisible(true);
    homeland_->setVisible(false);
    nodeSend_->setVisible(false);
}

// With 3, the first three stars show and the rest are hidden; 0 hides them all, and a number above
// the count of stars shows them all.
void Vey_NodeFriendInformation::setStar(unsigned char star) {
    for (size_t index = 0; index < stars_.size(); ++index) stars_[index]->setVisible(index < star);
}

void Vey_NodeFriendInformation::updateAddStatus() {
    if (!person_) return;
    gold_->setVisible(person_->getCanGold());
    badge_->setVisible(person_->getCanBadge());
}

// The size is measured once and shared by all rows of this class, so a list can be laid out
// without loading a layout for each question.
Size Vey_NodeFriendInformation::getUISize() {
    static Size cache{-1, -1};
    return cachedSize<Vey_NodeFriendInformation>(cache);
}

void Vey_NodeFriendInformation::tick(float seconds) {
    Zan_LayerWindow::tick(seconds);
    // Asks for the gold and badge marks again on each tick, so a change in them shows without a
    // full redraw.
    updateAddStatus();
}

void Vey_NodeFriendInformation::onResetWnd() {
    if (!person_) return;
    showPerson("%d");
    showGift(*person_);
    mailButton_->setVisible(mail_);

    homeland_->setVisible(friendHomeShown(person_->level));
    // The tint comes after showPerson(), which sets the icon that it colours.
    if (!person_->isOnline()) roleIcon_->setColor(grey);
    updateAddStatus();
    showPet(*person_);
}

void Vey_NodeFriendInformation::showGift(const Zan_DataFriend& person) {
    // There is no default case, so a compiler that checks switches over enums can point out a
    // state added later. The two states without a gift to send look alike.
    switch (person.canSendEnergy) {
        case FriendGiftState::maySend:
            send_->setEnabled(true);
            sendText_->setText("送体力");
            return;
        case FriendGiftState::mayNotSend:
        case FriendGiftState::sent:
            send_->setEnabled(false);
            sendText_->setText("已赠送");
            giftIcon_->setColor(grey);
            return;
    }
}

void Vey_NodeFriendInformation::showPet(const Zan_DataFriend& person) {
    const GerTemplete* pet = Zan_GerManager::getInstance()->getGerTempleteByID(person.monsterTID);
    // An ID without a template means there is no pet to show, so both the stars and the picture
    // go.
    if (!pet) {
        setStar(0);
        return monster_->setVisible(false);
    }
    setStar(pet->star);
    const Ref<engine::SpriteFrame> face =
        NSGameHelper::createSpriteFrame(pet->getGerFace(NSGameHelper::getShapeTypeByRank(person.rank)));
    // Without a picture the method ends before the frame, the tint and the visibility are touched.
    if (!face) return;
    monster_->setFrame(face);
    NSGameHelper::setHeadFrame(monsterFrame_, pet->star, HeadFrame::monster, person.rank);
    // matingCoolSecond is a point in server time, not a duration: with 1000, the pet is grey at
    // 999 and white from 1000 on.
    monster_->setColor(serverTime() < person.matingCoolSecond ? grey : white);
    monster_->setVisible(true);
    monsterFrame_->setVisible(true);
}

void Vey_NodeFriendInformation::onSendEnergyClicked() {
    if (!person_ || person_->canSendEnergy == FriendGiftState::mayNotSend)
        return Zan_Message::showMessage("当前不可赠送体力");
    // The wait begins before the request goes out, and when it lets go, the handler from the
    // constructor redraws the row. Until then the button stays off, so a second tap cannot send a
    // second gift.
    sending_.await(Zan_Message::usualWaitSeconds);
    Zan_FriendManager::getInstance()->cs_friend_send_energy(person_->roleID);
    send_->setEnabled(false);
}

void Vey_NodeFriendInformation::onGoFriendHomeClicked() {
    // While the homeland is still closed to the player, the tap is ignored without a message.
    if (!person_ || !Vey_FunctionConfigure::getInstance()->getIsRoleOutOfRestrict(FunctionType::homeland))
        return;
    visitFriendHome(person_->roleID);
}

void Vey_NodeFriendInformation::onMailClicked() {
    if (!person_) return;
    // The mail editor opens only over a friend window; in any other host the tap does nothing.
    if (Zan_LayerWindow* friendWindow = enclosingWindow<FriendRowHost>(*this))
        friendWindow->pushLayer(createMailEditor(person_->roleName), Push::onTop);
}

// A person to add, remove or invite

Ref<Vey_NodeFriendInvite> Vey_NodeFriendInvite::create(const Zan_DataFriend* person, bool invitesToParty) {
    if (!person) return nullptr;
    auto row = make<Vey_NodeFriendInvite>();
    // The flag has to be set before the data: setData() redraws at once, and updateMode() picks
    // the rule for the add button by this flag. createFamilyMember() keeps the same order.
    row->setIsInvitedGroup(invitesToParty);
    row->setData(person);
    return row;
}

Ref<Vey_NodeFriendInvite> Vey_NodeFriendInvite::createFamilyMember(const Vey_FamilyMember* member) {
    if (!member) return nullptr;
    auto row = make<Vey_NodeFriendInvite>();
    row->setIsInvitedGroup(true);
    row->setFamilyData(member);
    return row;
}

Vey_NodeFriendInvite::Vey_NodeFriendInvite() {
    loadLayout("ccbfiles/obj_role_unit3.ccbi");
}

void Vey_NodeFriendInvite::bind(LayoutBinder& layout) {
    bindPerson(layout, "cellSize");
    layout.member("status", status_);
    layout.member("nodeAdd", nodeAdd_);
    layout.member("btAdd", addButton_);
    layout.member("invite", invite_);
    layout.member("nodeDel", nodeDel_);
    layout.member("btDel", delButton_);
    layout.member("nodeMail", nodeMail_);
    layout.member("btMail", mailButton_);
    layout.member("online", online_);
    layout.button("onAddClicked", &Vey_NodeFriendInvite::onAddClicked);
    layout.button("onDelClicked", &Vey_NodeFriendInvite::onDelClicked);
    layout.button("onMailClicked", &Vey_NodeFriendInvite::onMailClicked);
}

void Vey_NodeFriendInvite::setData(const Zan_DataFriend* person) {
    if (!person) return;
    person_ = *person;
    // A row holds either a person or a family member. A member left here would win in
    // onRoleInfoClicked(), which tests member_ first, and a tap would open the board of the wrong
    // one.
    member_.reset();
    onResetWnd();
}

void Vey_NodeFriendInvite::setFamilyData(const Vey_FamilyMember* member) {
    if (!member) return;
    member_ = *member;
    // A person left here would hide the member, because onResetWnd() and onAddClicked() test
    // person_ first.
    person_.reset();
    onResetWnd();
}

void Vey_NodeFriendInvite::onRoleInfoClicked() {
    // The board may be null, for instance when the member is the player himself, so the union
    // button is touched only if one opened.
    if (!member_) return FriendRow::onRoleInfoClicked();
    // A member of the player's own union, as in the union's member list.
    if (Zan_LayerChatBoard* board = openBoard(*this, member_->roleName, member_->roleID))
        board->setUnionButtonEnable(false);
}

void Vey_NodeFriendInvite::setMode(int mode) {
    mode_ = mode;
    updateMode();
}

Size Vey_NodeFriendInvite::getUISize() {
    static Size cache{-1, -1};
    return cachedSize<Vey_NodeFriendInvite>(cache);
}

// Serves persons and family members alike; "since" is the server time at which the one shown went
// offline.
void Vey_NodeFriendInvite::showOffline(uint32_t since) {
    status_->setText(NSGameHelper::convertDeltaTime2Data(int64_t{serverTime()} - since) +
                     getText("20000218"));
    status_->setVisible(true);
    online_->setVisible(false);
}

// Draws the person or the member, whichever is set, and then the buttons. During create() the row
// has no parent, so no host is found and the newer texts are drawn.
void Vey_NodeFriendInvite::onResetWnd() {
    const FriendRowHost* host = findAncestor<FriendRowHost>();
    // In a host with the older texts, the status label speaks for those online too, so the online
    // label is hidden even for them.
    if (person_ && host && host->speaksOlderTexts()) {
        showPerson("Lv.%d");
        status_->setText(lastOnlineText(serverTime(), person_->logoutTime));
        status_->setVisible(true);
        online_->setVisible(false);
    } else if (person_) {
        showPerson("Lv.%d");
        if (person_->isOnline()) {
            status_->setVisible(false);
            online_->setVisible(true);
        } else {
            showOffline(person_->logoutTime);
        }
    } else if (member_) {
        power_->setText(shown::count(member_->fightPower));
        level_->setText(std::string("Lv.") + shown::level(member_->roleLevel));
        name_->setText(member_->roleName);
        NSGameHelper::setRoleIcon(roleIcon_, member_->isMale, member_->headID, member_->title);
        if (member_->online) {
            status_->setVisible(false);
            online_->setVisible(true);
        } else {
            showOffline(member_->offlineTime);
        }
    }
    updateMode();
}

// Shows the one button group that fits the mode, and none for a mode other than these three. It
// then decides whether adding is possible, by time for a party and by the person's state for a
// friend.
void Vey_NodeFriendInvite::updateMode() {
    nodeAdd_->setVisible(mode_ == add);
    nodeDel_->setVisible(mode_ == remove);
    nodeMail_->setVisible(mode_ == mail);
    if (invitesToParty_) {
        const uint32_t invited = person_ ? person_->localTime : member_ ? member_->localTime : 0;
        // Strictly more than ten seconds: after an invitation at 1000 the button is off at 1010
        // and on at 1011. This is judged only when updateMode() runs, so the passing of time alone
        // does not switch the button on.
        addButton_->setEnabled(serverTime() - invited > reinviteSeconds);
    } else {
        addButton_->setEnabled(person_ && person_->canAdd != FriendAddState::invited);
    }
    const FriendRowHost* host = findAncestor<FriendRowHost>();
    if (person_ && host && host->speaksOlderTexts()) invite_->setText(addStateText(person_->canAdd));
}

void Vey_NodeFriendInvite::onAddClicked() {
    // A person is invited or befriended according to the flag, while a family member can only be
    // invited to the party.
    if (person_ && invitesToParty_) return inviteToParty(person_->roleID, person_->roleName);
    if (person_) return addFriend();
    if (member_) inviteToParty(member_->roleID, member_->roleName);
}

void Vey_NodeFriendInvite::inviteToParty(uint32_t roleID, const std::string& name) {
    // The call after this check needs its leading "::" to reach the free function; without it the
    // method would call itself.
    if (isPlayer(roleID)) return Zan_Message::showMessage("不能邀请自己。");
    ::inviteToParty(roleID, name);
    // The window comes back as a plain layer, so the cast is needed to reach its host interface.
    // Without such a window the result is null, and only the note to the window is left out.
    if (auto* invitation = dynamic_cast<PartyInviteHost*>(enclosingWindow<PartyInviteHost>(*this))) {
        invitation->setSelectFriendRoleID(roleID);
        invitation->setIsNeedReset(true);
        invitation->setCurrentOffset();
    }
}

void Vey_NodeFriendInvite::addFriend() {
    if (!person_ || !mayAddFriend(person_->roleID)) return;
    Zan_Message::showWait();
    Zan_FriendManager::getInstance()->cs_friend_add(person_->roleID);
    // The row works on a copy, so the new state goes both into it, where updateMode() reads it,
    // and into the manager. Both are set when the request is sent, without waiting for the answer.
    addButton_->setEnabled(false);
    person_->canAdd = FriendAddState::invited;
    Zan_FriendManager::getInstance()->setCanAdd(person_->roleID, FriendAddState::invited);
}

void Vey_NodeFriendInvite::onDelClicked() {
    if (!person_) return;
    // Remembered before the prompt opens, so that the confirmed deletion meets the person named in
    // it even if setData() has given the row to someone else by then.
    deleting_ = person_->roleID;
    const FriendRowHost* host = findAncestor<FriendRowHost>();
    // A row without a host gets the prompt for deleting friends.
    const DeletePrompt prompt = deletePrompt(!host || host->deletesFriends());
    Zan_Message::showConfirm({.title = std::string(prompt.title),
                              .text = format(prompt.pattern, person_->roleName),
                              .cancel = "取消",
                              .onOk = guarded(this, [this] { tryDeleteFriend(); })});
}

void Vey_NodeFriendInvite::tryDeleteFriend() {
    if (deleting_ == 0) return;
    Zan_Message::showWait();
    // The exchange leaves 0 behind, so a second confirmation finds no ID and sends nothing.
    Zan_FriendManager::getInstance()->cs_friend_delete(FriendListKind::friends, std::exchange(deleting_, 0));
}

// A gift to collect

Ref<Vey_NodeFriendReceiveLife> Vey_NodeFriendReceiveLife::create(const Zan_DataFriend* person) {
    return rowFor<Vey_NodeFriendReceiveLife>(person);
}

Vey_NodeFriendReceiveLife::Vey_NodeFriendReceiveLife() {
    loadLayout("ccbfiles/obj_friend_receive.ccbi");
}

void Vey_NodeFriendReceiveLife::bind(LayoutBinder& layout) {
    bindPerson(layout, "size");
    layout.member("m_pSprite_level", levelBack_);
    layout.member("status", status_);
    layout.member("m_pBtHeadInfo", headInfo_);
    layout.member("m_pBtGiveEnergy", collect_);
    layout.button("onGiveEnergyClicked", &Vey_NodeFriendReceiveLife::onGiveEnergyClicked);
}

void Vey_NodeFriendReceiveLife::setData(const Zan_DataFriend* person) {
    if (!person) return;
    person_ = *person;
    onResetWnd();
}

Size Vey_NodeFriendReceiveLife::getUISize() {
    static Size cache{-1, -1};
    return cachedSize<Vey_NodeFriendReceiveLife>(cache);
}

void Vey_NodeFriendReceiveLife::onResetWnd() {
    if (!person_) return;
    showPerson("%d");
    if (const FriendRowHost* host = findAncestor<FriendRowHost>(); host && host->speaksOlderTexts())
        return status_->setText(lastOnlineText(serverTime(), person_->logoutTime));
    // One label serves both states here: a fixed text for someone online, else the time since he
    // left.
    status_->setText(person_->isOnline()
                         ? getText("20000276")
                         : NSGameHelper::convertDeltaTime2Data(int64_t{serverTime()} - person_->logoutTime));
}

void Vey_NodeFriendReceiveLife::onGiveEnergyClicked() {
    if (!person_) return;
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    // Full energy refuses the gift before any request is sent: at 100 of 100 the player gets a
    // message, at 99 the request goes out. The times left to collect are tested only after that.
    if (role->getEnergy() >= role->getEnergyMax()) return Zan_Message::showMessage(getText("20000224"));
    Zan_FriendManager* friends = Zan_FriendManager::getInstance();
    if (friends->getGetEnergyLastTimes() == 0) return Zan_Message::showMessage(getText("20000223"));
    Zan_Message::showWait();
    friends->cs_friend_give_energy({person_->roleID});
}
