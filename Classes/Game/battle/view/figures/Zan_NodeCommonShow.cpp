/*
 * Loads a figure's layout, plays its timelines by name and swaps its card picture; whenever a
 * timeline ends, the derived class's onAnimationOver decides what follows.
 */
#include "Game/battle/view/figures/Zan_NodeCommonShow.h"

#include "Game/ui/view/NSGameHelperWidgets.h"

Zan_NodeCommonShow::Zan_NodeCommonShow(const p_fighter& fighter, Vey_LayerFightScene& scene)
    : state_(fighter), manager_(*this, scene) {}

void Zan_NodeCommonShow::loadLayout(std::string_view file) {
    LayoutBinder binder(*this);
    // bind is virtual, so loadLayout has to run from a derived constructor's body, not from the
    // base constructor.
    bind(binder);
    const engine::Layout layout = binder.read(file);
    // timelines_ then stays null, and callAnimationByName does nothing.
    if (!layout) return;
    addChild(layout.root);
    timelines_ = layout.timelines;
    timelines_->setOnComplete([this] { onAnimationOver(timelines_->getLastCompletedName()); });
}

void Zan_NodeCommonShow::callAnimationByName(std::string_view name) {
    if (timelines_ && timelines_->has(name)) timelines_->play(name);
}

void Zan_NodeCommonShow::showPicture(const std::string& file) {
    picture_ = file;
    NSGameHelper::setSpriteFrame(card_, file);
}

void Zan_NodeCommonShow::setBoss(bool boss) {
    boss_ = boss;
    setScale(boss ? bossScale : 1);
}

Point Zan_NodeCommonShow::getWorldPlace() const {
    return card_->getWorldBounds().center();
}
