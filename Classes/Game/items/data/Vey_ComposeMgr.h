// The compose tables and request, and the monster that stands in the mirror. The window that asked for
// a compose listens to its replies itself.
#pragma once

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/items/data/ComposeMessages.h"

class PendingRequest;

class Vey_ComposeMgr : public Singleton<Vey_ComposeMgr>, private MessageListener {
public:
    Vey_ComposeMgr();

    const Vey_ComposeTemplate* getComposeTemplateByID(uint16_t id) const;
    /// The coins of a random compose; 0 when the table has none.
    uint64_t getRandomCombine(int star, ComposeKind kind) const { return tables_.randomCost(star, kind); }
    void cs_combine_do(ComposeMode mode, uint16_t composeID, ComposeKind kind,
                       std::vector<uint64_t> materials);

    void cs_ger_mirror_info();
    void cs_ger_mirror_convert(uint64_t uid);
    void cs_ger_mirror_commit(MirrorChoice choice);

    /// The monster in the mirror, and the template that it would turn into; 0 while the mirror is empty.
    uint64_t getOldGerUID() const { return mirror_.oldGerUID; }
    uint16_t getNewGerTID() const { return mirror_.newGerTID; }
    bool isInMirror(uint64_t uid) const { return uid != 0 && uid == mirror_.oldGerUID; }
    /// 0 for a star that the mirror does not take.
    uint32_t getConvertCostByStar(int star) const;

private:
    void sc_ger_mirror_info(const GerMirrorInfoReply& reply);
    void sc_ger_mirror_convert(const GerMirrorConvertResult& reply);
    void sc_ger_mirror_commit(const GerMirrorCommitResult& reply);

    const ComposeTables tables_ = ComposeTables::load();
    GerMirrorInfoReply mirror_;
    uint64_t converting_ = 0;
};

/// For the compose window whose compose `asked` awaits: removes the wait box and tells the player what the
/// server said. Nothing for another window's compose. A success leaves it awaiting the products.
void showCombineResult(const CombineFail& reply, PendingRequest& asked);
