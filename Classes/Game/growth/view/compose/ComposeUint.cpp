/*
 * Draws a compose slot in two passes and answers two small questions about stars and prices. show
 * first paints the template through showTemplate, then tries to dress the same nodes from the
 * owned uid. setActivated runs after each pass, so the last call decides between full colour and
 * shadow.
 */
#include "Game/growth/view/compose/ComposeUint.h"

#include "Game/items/data/ItemManager.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

void ComposeUint::show(ComposeKind kind, uint64_t uid, uint16_t templateId) {
    const bool hasPicture = showTemplate(kind, templateId);
    const auto dress = kind == ComposeKind::monster ? NSGameHelper::setMonsterIconDetailByUid
                                                    : NSGameHelper::setItemIconDetailByUid;
    // Uid 0 skips the dressing, so the template picture painted above stays, now as a shadow.
    const bool filled = uid != 0 && dress(uid, {icon, name, frame});
    setActivated(filled);
    // setActivated leaves the icon's visibility alone; an empty slot with a known template still
    // needs its icon shown.
    icon->setVisible(filled || hasPicture);
}

bool ComposeUint::showTemplate(ComposeKind kind, uint16_t templateId) {
    icon->removeAllChildren();
    frame->removeAllChildren();
    name->setText("");
    const auto dress = kind == ComposeKind::monster ? NSGameHelper::setMonsterIconDetailByTid
                                                    : NSGameHelper::setItemIconDetailByTid;
    const bool known = templateId != 0 && dress(templateId, 0, {icon, name, frame});
    setActivated(known);
    icon->setVisible(known);
    return known;
}

void ComposeUint::setActivated(bool activated) {
    constexpr Color shadow{68, 68, 68};
    icon->setColor(activated ? Color{255, 255, 255} : shadow);
    name->setVisible(activated);
    background->setVisible(activated);
    // Replaces the frame that the template's look has just put on.
    if (!activated) NSGameHelper::setHeadFrame(frame, 1, HeadFrame::item);
}

int templateStar(ComposeKind kind, uint16_t templateId) {
    if (kind != ComposeKind::monster) return ItemManager::getInstance()->getItemQualityByTid(templateId);
    const GerTemplete* monster = Zan_GerManager::getInstance()->getGerTempleteByID(templateId);
    return monster ? monster->star : 0;
}

Color coinCostColor(uint64_t cost) {
    // Equal counts as enough: 500 coins against a cost of 500 stay green. std::cmp_less compares
    // by value even if the two types differ in sign.
    return std::cmp_less(Zan_RoleData::getInstance()->getCoin(), cost) ? Color{255, 0, 0} : enoughCoinsColor;
}
