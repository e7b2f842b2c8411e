/*
 * Opens the handbook, the formula sale, the rewards of a box and the result of composing pieces.
 * Where the current window, the running scene, the piece's template or the rewards are lacking,
 * nothing opens.
 */
#include "Game/items/view/bag/BagRoutes.h"

#include "Common/Engine.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/bag/Vey_LayerSale.h"
#include "Game/items/view/bagFeatures.h"
#include "Game/items/view/monsterWindows.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/player/data/showRewards.h"
#include "Game/ui/RunningScene.h"
#include "engine/scene/Director.h"

void openCollection(Zan_LayerWindow& window, CollectionPage page) {
    window.pushLayer(collectionWindow(page), Push::inPlace);
}

void openFormulaSale(std::function<void()> wayBack) {
    if (Zan_LayerWindow* current = NSGameFunction::CCFunctionInterface::getCurrentFunctionWnd())
        current->replaceLayer(make<Vey_LayerSale>(std::move(wayBack)), BackStack::keep);
}

void showOpenedBox() {
    const RewardValues rewards = bagBoxes::takeOpened();
    if (rewards.empty()) return logInfo("rewardValue is null");
    // The tutorial step is completed only when showRewards reports true.
    if (showRewards(rewards)) completeOpenTutorialStep();
}

void showComposed(RewardKind kind, uint16_t pieceTid) {
    const ItemTemplete* piece = ItemManager::getInstance()->getItemTempleteByID(pieceTid);
    // Shows one of what the piece composes into, its composeItemID, not the piece.
    if (Scene* scene = engine::runningScene(); scene && piece)
        scene->addChild(summonedMonsterWindow({kind, piece->composeItemID, 1}), ZOrder::detail);
}
