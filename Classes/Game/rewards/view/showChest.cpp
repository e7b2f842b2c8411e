/*
 * Opens a chest's rewards in a pop-up whose button is enabled just when the chest is earned and
 * unclaimed; a chest without rewards opens nothing.
 */
#include "Game/rewards/view/showChest.h"

#include "Common/text/Zan_TextMgr.h"
#include "Game/rewards/view/Zan_LayerRewardMore.h"
#include "Game/ui/view/Vey_GlobelModalDlgMsgQueue.h"

void showChest(const Chest& chest) {
    if (!chest.rewards) return;
    const bool claimable = chest.earned && !chest.claimed;
    const auto popUp = make<Zan_LayerRewardMore>(*chest.rewards);
    popUp->setTitle(chest.title);
    popUp->setButtonName(getText(chest.claimed ? "10000157" : "10000158"), claimable);
    popUp->setClostButtonVisible(true);
    if (claimable) popUp->setCallBack(chest.onClaim);

    Vey_GlobelModalDlgMsgQueue* queue = Vey_GlobelModalDlgMsgQueue::getInstance();
    // Placed at the front, so that popFront takes this pop-up and not one queued earlier.
    queue->insertAtIndex(popUp, 0);
    queue->popFront();
}
