/*
 * Finds a monster's template and dresses the given card or icon widgets with its picture, name and
 * star. The Uid versions look up the owned record and pass its typeID and quallity to the Tid
 * versions. The rank chooses the shape, and the shape chooses the picture and name.
 */
#include "Game/monsters/view/MonsterLooks.h"

#include "Common/text/Format.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/ui/view/NSGameHelper.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace NSGameHelper {
namespace {

const GerTemplete* monsterKind(int templateId) {
    // Template ids are 16 bits wide in the manager, so a larger number is cut down to its low 16
    // bits before the lookup.
    return Zan_GerManager::getInstance()->getGerTempleteByID(static_cast<uint16_t>(templateId));
}

}  // namespace

bool setMonsterCardDetailByTid(int templateId, int rank, const CardWidgets& card) {
    const GerTemplete* kind = monsterKind(templateId);
    const int shape = getShapeTypeByRank(rank);
    // Without a template the widgets keep what they showed before.
    if (kind) dressCard(card, kind->getGerCard(shape), kind->getGerName(shape), kind->star, rank);
    return kind != nullptr;
}

bool setMonsterCardDetailByUid(uint64_t uid, const CardWidgets& card) {
    const GerData* monster = Zan_GerManager::getInstance()->getGerDataByUID(uid);
    return monster && setMonsterCardDetailByTid(monster->typeID, monster->quallity, card);
}

bool setMonsterIconDetailByTid(int templateId, int rank, const IconWidgets& icon) {
    const GerTemplete* kind = monsterKind(templateId);
    if (!kind) return false;
    const int shape = getShapeTypeByRank(rank);
    setSpriteFrame(icon.picture, kind->getGerFace(shape));
    setNameByStar(icon.name, kind->getGerName(shape), kind->star);
    // The frame is optional, as for a caller that shows only the picture and name.
    if (icon.frame) setHeadFrame(icon.frame, kind->star, HeadFrame::monster, rank);
    return true;
}

bool setMonsterIconDetailByUid(uint64_t uid, const IconWidgets& icon) {
    const GerData* monster = Zan_GerManager::getInstance()->getGerDataByUID(uid);
    if (!monster || !setMonsterIconDetailByTid(monster->typeID, monster->quallity, icon)) return false;
    // The name must be set by the call above first, as the rank is added to the text read back
    // from the label.
    if (icon.name) icon.name->setText(nameWithRank(icon.name->getText(), monster->quallity));
    return true;
}

}  // namespace NSGameHelper
