// Dresses widgets as items, in the colours and frames of their star and rank.
#pragma once

#include "Game/ui/view/NSGameHelperLooks.h"

namespace NSGameHelper {

// `setItemIconDetailByTid(id, 0, {icon_, name_, rim_})`. False when the template or the owned record is
// missing. An owned icon's name also tells its rank.
bool setItemCardDetailByTid(int templateId, int rank, const CardWidgets& card);
bool setItemCardDetailByUid(uint64_t uid, const CardWidgets& card);
bool setItemIconDetailByTid(int templateId, int rank, const IconWidgets& icon);
bool setItemIconDetailByUid(uint64_t uid, const IconWidgets& icon);

}  // namespace NSGameHelper
