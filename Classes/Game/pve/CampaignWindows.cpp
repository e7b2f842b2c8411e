// The windows that the campaign's entrances open.
#include "Common/text/Format.h"
#include "Game/player/view/entries/CommandEntries.h"
#include "Game/pve/data/Vey_AbsolvedConfigure.h"
#include "Game/pve/data/Vey_AbsolvedInterface.h"
#include "Game/pve/data/Vey_ChapterInterface.h"
#include "Game/pve/view/campaign/Vey_LayerAbsolvedIland.h"
#include "Game/pve/view/campaign/Vey_LayerDungeonUnit.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/goMessageShow.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/Vey_GlobelModalDlgMsgQueue.h"

Ref<Zan_LayerWindow> Vey_AbsolvedInterface::createEntryDialog() {
    return make<Vey_AbsolvedEntranceWnd>();
}

Ref<Zan_LayerWindow> Vey_AbsolvedInterface::createFunctionDialog() {
    return make<Vey_LayerAbsolvedIland>(*this);
}

Ref<Zan_LayerWindow> Vey_ChapterInterface::createFunctionDialog() {
    return make<Vey_LayerDungeonUnit>(*this);
}

bool Vey_ChapterInterface::enterChapter() {
    Vey_GlobelModalDlgMsgQueue::getInstance()->clearMsg();
    const Ref<Zan_LayerWindow> map = createFunctionDialog();
    if (!map) {
        Zan_Message::showMessage("尚未开启该章节");
        return false;
    }
    // A window that the player opens from the map, an unlock tip's feature after a fight, leads back to it;
    // the map comes back without the tips that it has shown.
    if (MainSceneLayer* main = MainSceneLayer::running()) {
        main->trail().expect({format("chapter %d.%d", type_, chapterId_),
                              [type = type_, chapterId = chapterId_] {
                                  auto* chapter = Vey_AbsolvedConfigure::getInstance()->getChapterInterface(
                                      chapterId, type);
                                  replaceMainSceneSubLayer(chapter->createFunctionDialog());
                              }},
                             false);
    }
    replaceMainSceneSubLayer(map);
    removeUnusedResource();
    goMessageShow();  // The tips that the map has queued.
    return true;
}
