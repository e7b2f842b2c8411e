/*
 * Builds small reward icons by loading a layout and letting the shared helpers fill its picture,
 * name and frame from a template ID. The item and monster icons also write a count, and open a
 * detail window on a tap only after that has been switched on.
 */
#include "Game/rewards/view/RewardIcons.h"

#include "Common/text/Format.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/items/view/openItemDetail.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/monsters/view/openGerDetail.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr std::string_view countedLayout = "ccbfiles/obj_item_mail.ccbi";

}  // namespace

Vey_NodeRewardItem::Vey_NodeRewardItem(uint16_t typeId, uint32_t count) : typeId_(typeId) {
    loadLayout(countedLayout);
    // The flag starts as false, so a new icon takes no taps until setClickShowDetail(true).
    listenForTaps(opensDetail_);
    // A count of 0 is written as 1. When the helper answers false, any other count leaves the
    // label as the layout has it.
    if (NSGameHelper::setItemIconDetailByTid(typeId, 0, {picture_, name_, frame_}) || count == 0)
        count_->setText(shown::count(std::max(count, 1u)));
}

void Vey_NodeRewardItem::onIconClick() {
    if (opensDetail_) openItemDetailByType(typeId_);
}

// Uses the base constructor that only stores the ID, so the layout is loaded once and no item
// looks are applied to a monster's ID.
Vey_NodeRewardGer::Vey_NodeRewardGer(uint16_t typeId, uint32_t count) : Vey_NodeRewardItem(typeId) {
    loadLayout(countedLayout);
    listenForTaps(opensDetail_);
    NSGameHelper::setMonsterIconDetailByTid(typeId, 0, {picture_, name_, frame_});
    // Unlike for an item, a count of 0 leaves the label alone.
    if (count != 0) count_->setText(shown::count(count));
}

void Vey_NodeRewardGer::onIconClick() {
    if (opensDetail_) openGerDetailByType(typeId_);
}

Vey_NodeGerView::Vey_NodeGerView(const Vey_GerView& monster) {
    loadLayout(namedLayout);
    setData(monster);
}

void Vey_NodeGerView::setData(const Vey_GerView& monster) {
    // The helper has just written the bare name, which is read back and wrapped. When it answers
    // false the label is left alone, since wrapping an older text would repeat its level and rank.
    if (NSGameHelper::setMonsterIconDetailByTid(monster.typeID, monster.rank, {picture_, name_, frame_}))
        name_->setText(format("Lv.%d %s+%d", monster.level, name_->getText(), monster.rank));
}

Vey_NodeItemIcon::Vey_NodeItemIcon(uint16_t typeId) {
    loadLayout("ccbfiles/obj_item_icon1.ccbi");
    setData(typeId, 1);
}

void Vey_NodeItemIcon::bind(LayoutBinder& layout) {
    layout.member("m_pItemIcon", picture_);
    layout.member("m_pItemFrame", frame_);
}

void Vey_NodeItemIcon::setData(uint16_t typeId, int rank) {
    NSGameHelper::setItemIconDetailByTid(typeId, rank, {.picture = picture_, .frame = frame_});
}
