/*
 * Plays two timelines in a row and does the page change between them. The end of "close" runs the
 * callback while the screen is covered, and the end of "open" pops the layer. Since "close" starts
 * in the constructor, the callback should be set right after it.
 */
#include "Game/player/view/Vey_LayerChangeAni.h"

#include "Game/player/Vey_FunctionManager.h"
#include "Game/ui/RunningScene.h"
#include "engine/layout/Timelines.h"
#include "engine/scene/Director.h"

void Vey_LayerChangeAni::change2Target(int type) {
    if (!Vey_FunctionManager::getInstance()->queryFunctionByType(type)) return;
    const auto change = make<Vey_LayerChangeAni>();
    change->setCallBack([type] { Vey_FunctionManager::getInstance()->goFunction(type); });
    change->start();
}

Vey_LayerChangeAni::Vey_LayerChangeAni() {
    loadLayout("ccbfiles/obj_main_pagechange.ccbi");
    timelines()->setOnComplete(guarded(this, [this] { onClosed(); }));
    timelines()->play("close");
}

void Vey_LayerChangeAni::start() {
    if (Scene* scene = engine::runningScene()) scene->addChild(Ref<Node>(this), ZOrder::pageChange);
}

void Vey_LayerChangeAni::onClosed() {
    if (whenCovered_) whenCovered_();
    // Replaces the first handler before "open" plays; otherwise its end would land here again and
    // change the page twice.
    timelines()->setOnComplete(guarded(this, [this] { popLayer(Reset::no); }));
    timelines()->play("open");
}
