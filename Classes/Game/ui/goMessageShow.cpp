/*
 * Counts the queue before popping it, so the last message still holds the guide back until the
 * next call finds none.
 */
#include "Game/ui/goMessageShow.h"

#include "Game/ui/data/Zan_TutorialManager.h"
#include "Game/ui/view/Vey_GlobelModalDlgMsgQueue.h"

void goMessageShow() {
    Vey_GlobelModalDlgMsgQueue* queue = Vey_GlobelModalDlgMsgQueue::getInstance();
    Zan_TutorialManager::getInstance()->setPopUpOpen(dungeonMapPopUps, queue->msgCount() != 0);
    queue->popFront();
}
