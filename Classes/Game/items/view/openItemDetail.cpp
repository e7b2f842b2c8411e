#include "Game/items/view/openItemDetail.h"

#include "Game/ui/notYetAvailable.h"

void openItemDetail(uint64_t /*uid*/) {
    notYetAvailable("Zan_LayerItemDetail");  // On the running scene at ZOrder::detail.
}

void openItemDetailByType(uint16_t /*typeId*/) {
    notYetAvailable("Zan_LayerItemDetail");  // createByType, likewise.
}
