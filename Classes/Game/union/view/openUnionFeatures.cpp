// The hall's entrances to the technologies, the shop and the chapters.
#include "Common/text/Format.h"
#include "Game/player/FeatureWindows.h"
#include "Game/player/data/FunctionType.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/onNextReply.h"
#include "Game/union/data/Zan_UnionChapterData.h"
#include "Game/union/data/Zan_UnionManager.h"
#include "Game/union/data/Zan_UniontechnologyDataManager.h"
#include "Game/union/view/chapter/Zan_LayerUnionChapterMain.h"
#include "Game/union/view/hall/Zan_LayerUnionCommand.h"
#include "Game/union/view/hall/Zan_LayerUnionMain.h"
#include "Game/union/view/technology/Zan_LayerMainUnionTechnology.h"
#include "Game/union/view/unionWindows.h"

namespace {

constexpr float chapterWaitSeconds = 20;

const Vey_FunctionItem* chapterFunction() {
    return Vey_FunctionConfigure::getInstance()->queryFunctionItemByType(FunctionType::unionChapter);
}

/// The chapters go by the union's level, not the player's.
bool unionReachedChapters() {
    // A missing entry in the function table counts as open. With a needLevel of 5, a union of
    // level 4 is refused and one of level 5 is let in.
    const Vey_FunctionItem* item = chapterFunction();
    return !item || Zan_UnionManager::getInstance()->getInfo().level >= item->needLevel;
}

}  // namespace

void openTechnology(Node& entrance) {
    Zan_Message::showWait();
    // The wait for the reply is set up before the request below is sent. The window opens from the
    // reply, because the count of technologies is read there; with none, the player stays in the
    // hall.
    onNextReply(entrance, FamilyTekInfoReply::id, [&entrance] {
        Zan_Message::removeALLMessage();
        if (Zan_UniontechnologyDataManager::getInstance()->getTechnologyCount() == 0) return;
        if (auto* hall = entrance.findAncestor<Zan_LayerUnionMain>())
            hall->replaceLayer(make<Zan_LayerMainUnionTechnology>(), BackStack::drop);
    });
    Zan_UniontechnologyDataManager::getInstance()->cs_familyTek_info();
}

// Needs no reply from the server, so it opens at once.
void openUnionShop(Node& entrance) {
    if (auto* hall = entrance.findAncestor<Zan_LayerUnionMain>())
        hall->replaceLayer(unionShopWindow(), BackStack::keep);
}

bool chapterRewardsWait() {
    // The level is asked before the reward flag: a union below the needed level shows no waiting
    // reward even if the flag is set.
    return Zan_UnionManager::getInstance()->hasUnion() && unionReachedChapters() &&
           Zan_UnionChapterData::getInstance()->getHaveReward();
}

void openChapters(Node& entrance) {
    if (!Zan_UnionManager::getInstance()->hasUnion()) return;
    if (!unionReachedChapters()) {
        // Not null here, since unionReachedChapters returns true when there is no entry.
        const Vey_FunctionItem* item = chapterFunction();
        return Zan_Message::showMessage(format("%s将在%d级开放", item->functionName, item->needLevel));
    }
    Zan_Message::showWait(chapterWaitSeconds);
    onNextReply(entrance, FamilyfightInstanceOpenStateReply::id, [&entrance] {
        Zan_Message::removeALLMessage();
        // Hidden before the hall is replaced: both are found by climbing from the entrance, which
        // may leave the tree along with the hall.
        if (auto* command = entrance.findAncestor<Zan_LayerUnionCommand>()) command->hideCommand();
        if (auto* hall = entrance.findAncestor<Zan_LayerUnionMain>())
            hall->replaceLayer(make<Zan_LayerUnionChapterMain>(), BackStack::drop);
    });
    Zan_UnionChapterData::getInstance()->cs_familyfight_instance_open_state();
}
