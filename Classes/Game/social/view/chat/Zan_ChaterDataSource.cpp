/*
 * Turns contacts and muted players into one run of numbered rows: the contacts, then a heading,
 * then the muted. updateData() gathers both lists from the chat manager, and rowCount() and
 * rowAt() must agree on that numbering. show() hands a row list the count and a callback that
 * makes each row.
 */
#include "Game/social/view/chat/Zan_ChaterDataSource.h"

#include "Game/social/data/Zan_ChatDataManager.h"
#include "Game/social/view/chat/Zan_NodeChaterUnit.h"
#include "Game/social/view/chat/Zan_NodeGagUnit.h"
#include "engine/layout/Layout.h"

Zan_ChaterDataSource::Zan_ChaterDataSource(bool openContactOnly) : openContactOnly_(openContactOnly) {
    updateData();
}

void Zan_ChaterDataSource::updateData() {
    const Zan_ChatDataManager& chat = *Zan_ChatDataManager::getInstance();
    contacts_.clear();
    muted_.clear();
    for (const Zan_ChatList& contact : chat.getContacts()) {
        // In contact-only mode just the contact whose id is the manager's current chat role id is
        // kept.
        if (!openContactOnly_ || contact.roleID == chat.getChatroleid()) contacts_.push_back(contact);
    }
    if (openContactOnly_) return;
    for (const Vey_ChatGagData& gag : chat.getGagArray()) {
        if (gag.isMutedNow()) muted_.push_back(gag.roleName);
    }
}

size_t Zan_ChaterDataSource::rowCount() const {
    // The extra row is the heading: 3 contacts and 2 muted players make 6 rows, with the heading
    // at 3 and the muted at 4 and 5.
    return contacts_.size() + (muted_.empty() ? 0 : muted_.size() + 1);
}

// The muted players come under a heading of their own.
Ref<Node> Zan_ChaterDataSource::rowAt(size_t index) const {
    if (index < contacts_.size()) return make<Zan_NodeChaterUnit>(contacts_[index], openContactOnly_);
    if (muted_.empty()) return nullptr;
    if (index == contacts_.size()) return engine::readLayout("ccbfiles/obj_chat_prohibit_heading.ccbi").root;
    // The index is past the heading here, so the subtraction can't wrap below zero.
    if (const size_t muted = index - contacts_.size() - 1; muted < muted_.size())
        return make<Zan_NodeGagUnit>(muted_[muted]);
    return nullptr;
}

void Zan_ChaterDataSource::show(RowList& list, Node* holder, Size rowSize, bool openContactOnly) {
    // Shared with the callback, which keeps the source alive after this function returns.
    auto source = std::make_shared<Zan_ChaterDataSource>(openContactOnly);
    list.show(holder, rowSize, source->rowCount(),
              [source](int index) { return source->rowAt(static_cast<size_t>(index)); });
}
