/*
 * Copies the last draw and every box's ticket and single-draw price from the shop manager into one
 * plain value.
 */
#include "Game/shop/data/Zan_ShopManager.h"
#include "Game/ui/data/SummonAgain.h"

SummonAgain summonAgainTerms() {
    const Zan_ShopManager* shop = Zan_ShopManager::getInstance();
    // A last box id other than the trainer box's, even the monster box's, counts as plain
    // equipment.
    SummonAgain again{.lastDraw = shop->getLastBoxType(),
                      .lastEquipmentBox = shop->getLastBoxID() == trainerEquipmentBoxId
                                              ? SummonBox::trainerEquipment
                                              : SummonBox::equipment};
    for (size_t box = 0; box < summonBoxCount; ++box) {
        const Zan_ShopBoxTemplete& terms = shop->getBoxTemplete(static_cast<SummonBox>(box));
        again.terms[box] = {.itemID = terms.itemID, .itemCount = terms.itemCount, .cost1 = terms.cost1};
    }
    return again;
}
