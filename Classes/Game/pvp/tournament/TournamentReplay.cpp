/*
 * Sends the request for a tournament replay and starts a battle from the reply. The ID and names
 * kept by onRecrodRequest are what playReplay later uses, and the battle's replay handler leads
 * back through onReplayCallBack to the same request. A request must therefore come before
 * playReplay.
 */
#include "Game/pvp/tournament/TournamentReplay.h"

#include "Game/battle/data/startBattle.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/ui/Zan_Message.h"
#include "engine/scene/Node.h"

// Both arguments are kept as references, so the owner and the description must outlive the
// delegate.
TournamentReplayDelegate::TournamentReplayDelegate(engine::Object& owner,
                                                   const tournament::ReplayDescription& description)
    : owner_(owner), description_(description) {}

void TournamentReplayDelegate::onRecrodRequest(uint64_t uid, std::string name1, std::string name2) {
    // Leaving before anything is stored keeps the previous replay's ID and names intact.
    if (!Vey_FunctionManager::getInstance()->queryFunctionByType(description_.functionType)) return;
    recordUID_ = uid;
    name1_ = std::move(name1);
    name2_ = std::move(name2);
    Zan_Message::showWait();
    description_.request(uid);
}

void TournamentReplayDelegate::onReplayCallBack() {
    if (recordUID_ != 0) onRecrodRequest(recordUID_, name1_, name2_);
}

void TournamentReplayDelegate::playReplay(sc_fight fight) {
    Zan_Message::removeALLMessage();
    fight.replayHandler = guarded(&owner_, [this] { onReplayCallBack(); });
    startBattle(description_.kind, {.fight = std::move(fight),
                                    .names = BattleSetup::Names{name2_, name1_},
                                    .background = std::string(description_.background),
                                    .replayID = recordUID_});
}

TournamentReplayDelegate* TournamentReplayDelegate::above(Node* node) {
    // The cast goes across from Node to the delegate, so it finds windows that derive from both.
    for (; node; node = node->getParent()) {
        if (auto* delegate = dynamic_cast<TournamentReplayDelegate*>(node)) return delegate;
    }
    return nullptr;
}
