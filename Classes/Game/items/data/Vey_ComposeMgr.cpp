/*
 * Sends the compose and mirror requests and keeps the mirror's state as the replies change it. An
 * info reply replaces that state as a whole, a successful conversion fills in the monster and its
 * new template, and a commit empties them again. Compose results do not pass through the manager:
 * showCombineResult handles them for the window that asked.
 */
#include "Game/items/data/Vey_ComposeMgr.h"

#include "Common/Lookup.h"
#include "Game/ui/PendingRequest.h"
#include "Game/ui/Zan_Message.h"

Vey_ComposeMgr::Vey_ComposeMgr() {
    // The tables are loaded by their member initializer, so they are already filled when the
    // constructor's body checks them.
    if (tables_.formulas.empty() || tables_.randomCosts.empty()) {
        logError("[Error]:failed to init compose manager!");
    }
    listen(&Vey_ComposeMgr::sc_ger_mirror_commit);
    listen(&Vey_ComposeMgr::sc_ger_mirror_convert);
    listen(&Vey_ComposeMgr::sc_ger_mirror_info);
}

const Vey_ComposeTemplate* Vey_ComposeMgr::getComposeTemplateByID(uint16_t id) const {
    return valueAt(tables_.formulas, id);
}

void Vey_ComposeMgr::cs_combine_do(ComposeMode mode, uint16_t composeID, ComposeKind kind,
                                   std::vector<uint64_t> materials) {
    send(CombineDo{mode, composeID, kind, std::move(materials)});
}

void showCombineResult(const CombineFail& reply, PendingRequest& asked) {
    constexpr uint8_t composed = 0;
    // Success only checks that a request is pending, as the products are still to come; a failure
    // also ends it. Either way, a window that awaits nothing returns here and leaves the messages
    // alone.
    if (reply.result == composed ? !asked : !asked.end()) return;
    Zan_Message::removeALLMessage();
    // An unknown code is logged, but still goes on to showResult.
    if (!findBy(combineTexts, &ResultText::code, reply.result))
        logInfo("ERROR: Vey_ComposeMgr::sc_combine_fail");
    Zan_Message::showResult(combineTexts, reply.result);
}

void Vey_ComposeMgr::cs_ger_mirror_info() {
    send(GerMirrorInfo{});
}

void Vey_ComposeMgr::sc_ger_mirror_info(const GerMirrorInfoReply& reply) {
    mirror_ = reply;
}

void Vey_ComposeMgr::cs_ger_mirror_convert(uint64_t uid) {
    // The reply's handler takes the monster's uid from here, so it must be set before the reply
    // arrives.
    converting_ = uid;
    send(GerMirrorConvert{uid});
}

void Vey_ComposeMgr::sc_ger_mirror_convert(const GerMirrorConvertResult& reply) {
    if (reply.result == GerMirrorConvertResult::converted) {
        mirror_.oldGerUID = converting_;
        mirror_.newGerTID = reply.newGerTID;
    }
    Zan_Message::showResult(gerMirrorConvertFailures, reply.result);
}

void Vey_ComposeMgr::cs_ger_mirror_commit(MirrorChoice choice) {
    send(GerMirrorCommit{choice});
}

void Vey_ComposeMgr::sc_ger_mirror_commit(const GerMirrorCommitResult& reply) {
    // Both outcomes empty the mirror; any other result leaves the monster in it, so the choice is
    // still open.
    if (reply.result == GerMirrorCommitResult::replaced || reply.result == GerMirrorCommitResult::abandoned) {
        mirror_.oldGerUID = 0;
        mirror_.newGerTID = 0;
    }
    Zan_Message::showResult(gerMirrorCommitFailures, reply.result);
}

uint32_t Vey_ComposeMgr::getConvertCostByStar(int star) const {
    if (star < GerMirrorInfoReply::lowestStar || star > GerMirrorInfoReply::highestStar) return 0;
    // The costs start at the lowest star, which is index 0. A list too short for the star gives 0
    // as well.
    const uint32_t* cost = elementAt(mirror_.costs, star - GerMirrorInfoReply::lowestStar);
    return cost ? *cost : 0;
}
