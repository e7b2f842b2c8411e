#include "Game/monsters/view/openGerDetail.h"

#include "Game/ui/notYetAvailable.h"

void openGerDetail(uint64_t /*uid*/) {
    notYetAvailable("Zan_LayerGerDetail");  // createWithGerID, on the running scene at ZOrder::detail.
}

void openGerDetailByType(uint16_t /*typeId*/) {
    notYetAvailable("Vey_LayerGerDetail");  // Of form 1, on the running scene at ZOrder::detail.
}
