// Dresses widgets as monsters and trainers, in the colours and frames of their star and rank.
#pragma once

#include "Game/ui/view/NSGameHelperLooks.h"

namespace NSGameHelper {

// `setMonsterIconDetailByTid(id, 0, {icon_, name_, rim_})`. False when the template or the owned record is
// missing. An owned icon's name also tells its rank.
bool setMonsterCardDetailByTid(int templateId, int rank, const CardWidgets& card);
bool setMonsterCardDetailByUid(uint64_t uid, const CardWidgets& card);
bool setMonsterIconDetailByTid(int templateId, int rank, const IconWidgets& icon);
bool setMonsterIconDetailByUid(uint64_t uid, const IconWidgets& icon);

/// A trainer's portrait: the monster or skin of the head code, or for code 0 the face of the title. False
/// when there is none such.
bool setRoleIcon(Sprite* sprite, bool isMale, uint32_t headId, int titleId);

}  // namespace NSGameHelper
