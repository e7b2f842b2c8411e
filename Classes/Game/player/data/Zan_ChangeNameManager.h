// Renames the trainer or their union: what a rename costs, the request, and the new name once it is accepted.
#pragma once

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/player/data/ProfileMessages.h"

struct ChangeNameData {
    /// What the server has not named: more cards than anyone has, of a kind that there is not.
    static constexpr uint16_t unknown = 0xFFFF;

    /// The name that was last asked for.
    std::string name;
    int freeTimes = 0;
    uint16_t cardID = unknown;
    uint16_t cardsNeeded = unknown;

    bool isFree() const { return freeTimes > 0; }
    int64_t cardsOwned() const;
    bool hasCards() const { return cardsOwned() >= cardsNeeded; }
};

enum class NameFault { none, empty, tooLong, forbiddenWord, unsafeCharacter };

/// The first thing that is wrong with a trimmed name.
NameFault checkNewName(std::string_view name);

class Zan_ChangeNameManager : public Singleton<Zan_ChangeNameManager>, private MessageListener {
public:
    Zan_ChangeNameManager();

    const ChangeNameData& getChangeNameData(RenameKind kind) const;
    /// Whether a rename window is open.
    bool getChangeLayerExist() const { return changeLayerExists_; }
    void setChangeLayerExist(bool exists) { changeLayerExists_ = exists; }

    /// What a rename button does: asks for the terms behind a wait box, unless a rename window is open. The
    /// button's window opens one when RoleChgNameFreeTimesReply arrives.
    void beginRename(RenameKind kind);

    void cs_role_chgname_freetimes(RenameKind kind) { send(RoleChgNameFreeTimes{kind}); }
    void cs_role_chg_name(RenameKind kind, std::string name);

private:
    /// Null for a kind that there is not.
    ChangeNameData* dataOf(RenameKind kind);

    void sc_role_chgname_freetimes(const RoleChgNameFreeTimesReply& reply);
    void sc_role_chg_name(const RoleChgNameResult& reply);

    ChangeNameData trainer_;
    ChangeNameData union_;
    bool changeLayerExists_ = false;
};
