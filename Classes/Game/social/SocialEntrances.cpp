/*
 * Supplies the entry button and the window for friends and for mail, through the same pair of
 * factory methods. The buttons take their mark from hasNews(), which asks the matching manager,
 * and messages about energy, new friends or unread mail call for a redraw.
 */
#include "Game/social/SocialEntrances.h"

#include "Game/player/data/Zan_FriendManager.h"
#include "Game/social/data/Zan_MailData.h"
#include "Game/social/view/friends/Vey_LayerFriend.h"
#include "Game/social/view/mail/Vey_LayerMailView.h"

Ref<Zan_LayerWindow> Vey_CommandFriend::createEntryDialog() {
    return make<Vey_NodeFriendEntry>();
}

Ref<Zan_LayerWindow> Vey_CommandFriend::createFunctionDialog() {
    return Vey_LayerFriend::create();
}

Ref<Zan_LayerWindow> Vey_EmailInterface::createEntryDialog() {
    return make<Vey_NodeEmailEntry>();
}

Ref<Zan_LayerWindow> Vey_EmailInterface::createFunctionDialog() {
    return Vey_LayerMailView::create();
}

Vey_NodeFriendEntry::Vey_NodeFriendEntry() : Vey_NodeCommandEntrance(FunctionType::friends) {
    // These messages can alter what canCollectEnergy() answers; without them the mark could go
    // stale.
    redrawOn({FriendNew::id, FriendSendEnergyMe::id, FriendGiveEnergyResult::id, FriendGiveEnergyMe::id});
}

bool Vey_NodeFriendEntry::hasNews() const {
    return Zan_FriendManager::getInstance()->canCollectEnergy();
}

Vey_NodeEmailEntry::Vey_NodeEmailEntry() : Vey_FunctionEntranceWnd(FunctionType::mail) {
    // The unread number arrives by message, so the button is redrawn on it.
    redrawOn({MailUnreadNumReply::id});
}

bool Vey_NodeEmailEntry::hasNews() const {
    return Zan_MailData::getInstance()->hasUnreadMail();
}
