/*
 * Handles a rename in two exchanges: the first fetches its terms, the second sends the name. The
 * trainer and the union each have a record, chosen by kind, where the requested name waits until
 * the result arrives. Only on success is it passed on to the role data or the union.
 */
#include "Game/player/data/Zan_ChangeNameManager.h"

#include "Common/Lookup.h"
#include "Common/text/Strings.h"
#include "Common/text/Zan_DirtyWordsCheck.h"
#include "Game/player/FeatureHooks.h"
#include "Game/player/data/ItemNews.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"

int64_t ChangeNameData::cardsOwned() const {
    return ownedItemCount(cardID);
}

NameFault checkNewName(std::string_view name) {
    constexpr size_t longestName = 8;
    // The order of the checks decides which fault is reported when a name has several.
    if (name.empty()) return NameFault::empty;
    // The limit is in characters, not bytes: 8 pass, 9 are too long.
    if (characterCount(name) > longestName) return NameFault::tooLong;
    if (Zan_DirtyWordsCheck::getInstance()->checkDatabuf(name)) return NameFault::forbiddenWord;
    return NSGameHelper::safeContentChect(name) ? NameFault::none : NameFault::unsafeCharacter;
}

Zan_ChangeNameManager::Zan_ChangeNameManager() {
    listen(&Zan_ChangeNameManager::sc_role_chg_name);
    listen(&Zan_ChangeNameManager::sc_role_chgname_freetimes);
}

const ChangeNameData& Zan_ChangeNameManager::getChangeNameData(RenameKind kind) const {
    return kind == RenameKind::ownUnion ? union_ : trainer_;
}

ChangeNameData* Zan_ChangeNameManager::dataOf(RenameKind kind) {
    if (kind == RenameKind::trainer) return &trainer_;
    // An unknown kind gets null here, so replies of that kind change no record, whereas
    // getChangeNameData falls back to the trainer's.
    return kind == RenameKind::ownUnion ? &union_ : nullptr;
}

void Zan_ChangeNameManager::beginRename(RenameKind kind) {
    if (changeLayerExists_) return;
    Zan_Message::showWait();
    cs_role_chgname_freetimes(kind);
}

void Zan_ChangeNameManager::sc_role_chgname_freetimes(const RoleChgNameFreeTimesReply& reply) {
    ChangeNameData* data = dataOf(reply.kind);
    if (!data) return;
    const auto need = [&](int index) {
        const uint16_t* value = elementAt(reply.needItem, index);
        // A short reply resets what it leaves out: with one element, cardID is set and cardsNeeded
        // becomes 0xFFFF.
        return value ? *value : ChangeNameData::unknown;
    };
    data->freeTimes = reply.freeTimes;
    data->cardID = need(0);
    data->cardsNeeded = need(1);
}

void Zan_ChangeNameManager::cs_role_chg_name(RenameKind kind, std::string name) {
    // Copied before the next line moves the name away.
    if (ChangeNameData* data = dataOf(kind)) data->name = name;
    send(RoleChgName{kind, std::move(name)});
}

void Zan_ChangeNameManager::sc_role_chg_name(const RoleChgNameResult& reply) {
    const ChangeNameData* data = dataOf(reply.kind);
    // An empty name means that none was recorded for this kind, so there is nothing to apply.
    if (!reply.succeeded() || !data || data->name.empty()) return;
    if (reply.kind == RenameKind::trainer) {
        Zan_RoleData::getInstance()->setName(data->name);
    } else {
        playerData::onUnionRenamed(data->name);
    }
}
