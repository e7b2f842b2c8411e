/*
 * Draws one cell of the resolve bag and passes taps on to the shared selection. The cell stores
 * which thing it stands for but not whether it is ticked: showTick() asks the selection each time.
 * A tap changes the selection and then calls back its owner, which refreshes the ticks.
 */
#include "Game/growth/view/resolve/Vey_NodeResolveIcon.h"

#include "Common/text/Format.h"
#include "Game/growth/data/ResolveRules.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/view/Vey_EnchantEffect.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelper.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

Vey_NodeResolveIcon::Vey_NodeResolveIcon(ResolveChoice choice, std::function<void()> onToggled)
    : choice_(choice), onToggled_(std::move(onToggled)) {
    // The layout comes first, since the show methods write to widgets bound by it.
    loadLayout("ccbfiles/obj_resolve_unit.ccbi");
    choice.isMonster ? showMonster() : showItem();
    showTick();
}

void Vey_NodeResolveIcon::bind(LayoutBinder& layout) {
    layout.member("itemicon", picture_);
    layout.member("iconframe", frame_);
    layout.member("name", name_);
    layout.member("level", level_);
    layout.member("NodeSelected", tick_);
    layout.button("onIconClicked", &Vey_NodeResolveIcon::onIconClicked);
}

void Vey_NodeResolveIcon::showMonster() {
    const Zan_GerManager* monsters = Zan_GerManager::getInstance();
    // The monster may be gone from the store. The cell then keeps the look of its layout, though
    // its tick and tap still work by the stored choice.
    const GerData* monster = monsters->getGerDataByUID(choice_.uid);
    const GerTemplete* kind = monster ? monster->getTemplete() : nullptr;
    if (!kind) return;
    // The face depends on the monster's present form as well as its kind.
    NSGameHelper::setSpriteFrame(picture_, kind->getGerFace(monster->form()));
    NSGameHelper::setHeadFrame(frame_, kind->star, HeadFrame::item);
    name_->setText(monsters->getGerRealName(choice_.uid));
    NSGameHelper::setQualityColor(name_, kind->star);
    level_->setText(shown::level(monster->level));
}

void Vey_NodeResolveIcon::showItem() {
    const ItemData* item = ItemManager::getInstance()->getItemDataByUID(choice_.uid);
    // Both the item and its template must exist before anything is drawn; otherwise the method
    // returns with the cell unfilled.
    const ItemTemplete* kind = item ? item->getTemplete() : nullptr;
    if (!kind) return;
    NSGameHelper::setSpriteFrame(picture_, kind->icon);
    NSGameHelper::setHeadFrame(frame_, kind->itemStar, HeadFrame::item);
    Vey_EnchantEffect::addTo(*frame_, *item);
    // The rank is worked into the name, while the level has a label of its own.
    name_->setText(NSGameHelper::itemNameWithRank(kind->name, item->itemRank));
    NSGameHelper::setQualityColor(name_, kind->itemStar);
    level_->setText(shown::level(item->itemLevel));
}

void Vey_NodeResolveIcon::showTick() {
    tick_->setVisible(isInSelectedArray(choice_));
}

void Vey_NodeResolveIcon::onIconClicked() {
    // The selection must change before the callback runs, because the callback redraws ticks from
    // it, this cell's included.
    toggleResolveChoice(choice_);
    onToggled_();
}
