#include "Game/union/Vey_UnionFunctionInterface.h"

#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/openUnion.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "Game/union/data/Zan_UnionChapterData.h"
#include "Game/union/data/Zan_UnionManager.h"
#include "Game/union/view/hall/Zan_LayerUnionCommand.h"
#include "Game/union/view/unionWindows.h"
#include "engine/scene/Director.h"

namespace {

constexpr float waitSeconds = 20;

/// The list takes the home page's place, so that closing it brings the home page back.
void showUnionList() {
    const Ref<Zan_LayerWindow> home =
        Vey_FunctionManager::getInstance()->getFunctionMainWndByType(FunctionType::home);
    if (!home || !NSGameFunction::CCFunctionInterface::replaceMainSceneLayer(home)) return;
    NSGameFunction::CCFunctionInterface::removeUnusedResource();
    home->pushLayer(createUnionList(), Push::inPlace);
}

}  // namespace

void openUnion() {
    if (auto* entrance = findEntrance<Vey_UnionFunctionInterface>()) entrance->openUnion();
}

void closeUnionScreens() {
    if (Scene* scene = engine::runningScene()) {
        if (Node* screens = scene->getChildByTag(Tag::socialOverlay)) screens->removeFromParent();
    }
}

void Vey_UnionFunctionInterface::onEntryClicked(Node* /*sender*/) {
    if (passFunctionLevelGate(FunctionType::unionHall)) openUnion();
}

void Vey_UnionFunctionInterface::onEnterThisFunction(Node* /*sender*/) {
    showUnionList();
}

// The manager hears both replies first. A player without a union gets the first page of the ranking, which
// the manager asks for by itself.
// The union's windows open only while the player waits for them: late replies leave him where he went.
void Vey_UnionFunctionInterface::openUnion() {
    opening_.await(waitSeconds);
    listen(&Vey_UnionFunctionInterface::sc_family_get_info);
    onArrival({FamilyGetListReply::id}, [this] { onUnionList(); });
    Zan_UnionManager::getInstance()->cs_family_get_info();
}

void Vey_UnionFunctionInterface::sc_family_get_info(const FamilyGetInfoReply& /*reply*/) {
    stopListening(FamilyGetInfoReply::id);
    Zan_UnionManager& unions = *Zan_UnionManager::getInstance();
    if (!opening_ || unions.hasUnion()) stopListening(FamilyGetListReply::id);
    if (!opening_) return;
    if (!unions.hasUnion()) return opening_.await(waitSeconds);
    opening_.end();
    Zan_Message::removeALLMessage();
    Zan_LayerUnionCommand::open();
    unions.cs_family_worship_limit();
    unions.cs_family_worship_info();
    Zan_UnionChapterData::getInstance()->cs_familyfight_instance_open_state();
}

void Vey_UnionFunctionInterface::onUnionList() {
    stopListening(FamilyGetListReply::id);
    if (!opening_.end()) return;
    Zan_Message::removeALLMessage();
    showUnionList();
}
