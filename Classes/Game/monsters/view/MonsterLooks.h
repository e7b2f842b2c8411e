// Dresses widgets as monsters, in the colours and frames of their star and rank.
#pragma once

#include "Game/ui/view/NSGameHelperLooks.h"

namespace NSGameHelper {

// `setMonsterIconDetailByTid(id, 0, {icon_, name_, rim_})`. False when the template or the owned record is
// missing. An owned icon's name also tells its rank.
bool setMonsterCardDetailByTid(int templateId, int rank, const CardWidgets& card);
bool setMonsterCardDetailByUid(uint64_t uid, const CardWidgets& card);
bool setMonsterIconDetailByTid(int templateId, int rank, const IconWidgets& icon);
bool setMonsterIconDetailByUid(uint64_t uid, const IconWidgets& icon);

}  // namespace NSGameHelper
