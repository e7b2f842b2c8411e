/*
 * Keeps the state of the world king's battlefield by writing server replies and pushes into its
 * fields. A tap on the entrance sends the info request, and the kind of reply decides whether the
 * main or the sign-up window follows. The direction set with that request decides whether a window
 * opens at all. Stage changes and finals requests are passed on to the finals' manager.
 */
#include "Game/pvp/worldking/data/Vey_WorldKingInterface.h"

#include "Common/text/Format.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_ServerList.h"
#include "Game/player/data/worldFeatures.h"
#include "Game/pvp/compare/data/showTeamCompare.h"
#include "Game/pvp/data/Vey_WorldKingConfigure.h"
#include "Game/pvp/finals/data/Vey_LastAlienWarDataManager.h"
#include "Game/pvp/worldking/data/WorldKingRules.h"
#include "Game/ui/Zan_Message.h"

Vey_WorldKingInterface::Vey_WorldKingInterface() : CCFunctionInterface(FunctionType::worldKing) {
    listen(&Vey_WorldKingInterface::sc_alien_info);
    listen(&Vey_WorldKingInterface::sc_alien_sign_info);
    listen<Vey_WorldKingTopFive>([this](const Vey_WorldKingTopFive& reply) { topFive_ = reply.fighters; });
    listen<Vey_WorldKingGuessInfo>([this](const Vey_WorldKingGuessInfo& reply) {
        guessInfo_ = reply;
        // The reply's list can have any length, while the getter offers exactly six amounts.
        adoptStakes(stakes_, reply.stakes);
    });
    // Each reply replaces the whole list, here and for the battlefield's records below, so only
    // the page received last is kept.
    listen<Vey_WorldKingSelfRecord>(
        [this](const Vey_WorldKingSelfRecord& reply) { selfRecord_ = reply.records; });
    listen<Vey_WorldKingRecord>([this](const Vey_WorldKingRecord& reply) { record_ = reply.records; });
    listen<WorldKingTimesUpdate>([this](const WorldKingTimesUpdate& push) {
        info_.leftTimes = push.leftTimes;
        info_.restoreTimes = push.restoreTimes;
    });
    listen<WorldKingFightersUpdate>(
        [this](const WorldKingFightersUpdate& push) { takeFighters(push.fighters); });
    // Its payload is not read.
    onArrival({worldKingNewSelfRecordId}, [this] { ++info_.newSelfRecord; });
    listen(&Vey_WorldKingInterface::sc_alien_view_other);
    listen(&Vey_WorldKingInterface::sc_alien_stage);
    // The finals' manager hears their replies before any window.
    Vey_LastAlienWarDataManager::getInstance();
    // This sign-up flag is separate from signFlag in info_, which isSign() reads; a reply here
    // does not change that one.
    listen<WorldKingSelfRank>([this](const WorldKingSelfRank& reply) {
        selfIsSign_ = reply.selfIsSign;
        continuousRank_ = static_cast<int>(reply.continuousRank);
        selfKillNumRank_ = static_cast<int>(reply.selfKillNumRank);
    });
}

Vey_WorldKingInterface::~Vey_WorldKingInterface() = default;

void Vey_WorldKingInterface::setTimesFromRole(uint8_t leftTimes, uint32_t restoreTimes) {
    info_.leftTimes = leftTimes;
    info_.restoreTimes = restoreTimes;
}

void Vey_WorldKingInterface::onEntryClicked(Node* /*sender*/) {
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    const int limit = Vey_WorldKingConfigure::getInstance()->getLimitLevel();
    // The limit itself is enough: with a limit of 40, level 39 gets the message and level 40 goes
    // on.
    if (role.getLevel() < limit) return Zan_Message::showMessage(format("%d级开启", limit));
    // Out of its season the server does not switch it on, and nothing is asked.
    if (!worldKingSwitchedOn()) return Zan_Message::showMessage("活动未开启");
    // The box stays up until sc_alien_info or sc_alien_sign_info removes it, as either reply may
    // answer the request.
    Zan_Message::showWait(Zan_Message::usualWaitSeconds);
    cs_alien_info(WorldKingDirection::open);
}

void Vey_WorldKingInterface::onLoadingScene() {
    cs_alien_active();
    Vey_LastAlienWarDataManager::getInstance()->cs_alien_finals_info();
}

void Vey_WorldKingInterface::cs_alien_finals_guess(uint32_t roleID, int stakeLevel) {
    logInfo("ID: {} rank {}", roleID, stakeLevel);
    Vey_LastAlienWarDataManager::getInstance()->cs_alien_finals_guess(roleID, stakeLevel);
}

void Vey_WorldKingInterface::cs_alien_info(WorldKingDirection direction) {
    // Must be set before the reply arrives, because goMainLayer and goSignLayer read it then. It
    // keeps its value until the next request or setDirection.
    direction_ = direction;
    send(WorldKingInfo{});
}

void Vey_WorldKingInterface::takeFighters(WorldKingFighters fighters) {
    // Role id and server go together, since fighters of different servers may share a role id.
    adoptFighters(info_, std::move(fighters), Zan_RoleData::getInstance()->getUID(),
                  Zan_ServerList::getInstance()->getNowServerID());
}

void Vey_WorldKingInterface::sc_alien_info(const Partial<WorldKingInfoReply>& reply) {
    // Over the state, so that a short reply leaves what it lacks as it was.
    SerBuffer bytes = reply.bytes;
    readFields(bytes, static_cast<WorldKingInfoReply&>(info_));
    // The list is moved out into a parameter of its own, so info_ can be rewritten without
    // touching the list being read.
    takeFighters(std::move(info_.fighters));
    Zan_Message::removeALLMessage();
    // Comes last, so that a new window is built from the complete state.
    goMainLayer();
}

void Vey_WorldKingInterface::sc_alien_sign_info(const Vey_WorldKingSignInfo& reply) {
    signInfo_ = reply;
    Zan_Message::removeALLMessage();
    goSignLayer();
}

void Vey_WorldKingInterface::sc_alien_stage(const WorldKingStageReply& reply) {
    // The stage is applied to info_ first; the step returned tells only what the finals' manager
    // has to do.
    switch (applyStage(info_, reply.value)) {
        case FinalsStep::start:
            Vey_LastAlienWarDataManager::getInstance()->setCurrentStatus(FinalsStatus::allocation);
            break;
        case FinalsStep::clear: Vey_LastAlienWarDataManager::getInstance()->cleandata(); break;
        case FinalsStep::none: break;
    }
}

void Vey_WorldKingInterface::sc_alien_view_other(const WorldKingViewOtherReply& reply) {
    // A reply that is no longer awaited ends here, before the removal below could close a wait box
    // belonging to another request.
    if (!viewing_.end()) return;
    Zan_Message::removeALLMessage();
    // With the team that the battlefield holds for the player beside the other's while he is signed up.
    if (info_.isSign()) return showWorldKingCompare(reply.other, reply.own);
    showWorldKingCompare(reply.other);
}
