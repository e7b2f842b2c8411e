/*
 * Common ground for windows about one monster: it is looked up by id at each use, so one that has
 * left the store reads as null and showCard() leaves its holder empty.
 */
#include "Game/monsters/view/growth/GerGrowthWindow.h"

#include "Game/items/view/rows/RowHosts.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/Zan_NodeGerCard.h"
#include "Game/ui/view/placement.h"

GerGrowthWindow::GerGrowthWindow(uint64_t uid) : uid_(uid) {}

const GerData* GerGrowthWindow::getGerData() const {
    const Zan_GerManager& store = *Zan_GerManager::getInstance();
    const GerData* monster = store.isGerExist(uid_) ? store.getGerDataByUID(uid_) : nullptr;
    if (!monster && uid_ != 0) logInfo("gerUID:{} not exist.", uid_);
    // A monster without a template counts as missing too, so one null test is enough.
    return monster && monster->getTemplete() ? monster : nullptr;
}

void GerGrowthWindow::showCard(Node& holder) const {
    holder.removeAllChildren();
    if (getGerData()) addCentered(holder, Zan_NodeGerCard::create(uid_));
}

void GerGrowthWindow::onCloseClick() {
    popLayer(findAncestor<StoneSlotPage>() ? Reset::no : Reset::yes);
}
