/*
 * Draws a monster's head in one of three layouts, and passes taps on to the window it stands in.
 * The create functions pick the form and hand over a copy of the monster, so the icon does not
 * depend on the caller's data. The receiver is found among its ancestors at the time of the tap:
 * the production screen for a Moteng icon, otherwise the task details.
 */
#include "Game/homeland/view/tasks/Vey_HomeTaskGerIcon.h"

#include "Common/text/Format.h"
#include "Game/homeland/view/moteng/Vey_LayerHomeMotengProduce.h"
#include "Game/homeland/view/tasks/Vey_LayerHomeTaskDetail.h"
#include "Game/items/data/Vey_EnchantManage.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

std::string_view layoutOf(Vey_HomeTaskGerIcon::Form form) {
    using enum Vey_HomeTaskGerIcon::Form;
    switch (form) {
        case place: return "ccbfiles/obj_home_task_posicon.ccbi";
        case monster: return "ccbfiles/obj_home_task_gericon.ccbi";
        case target: return "ccbfiles/obj_home_task_bossicon.ccbi";
    }
    return {};
}

}  // namespace

Ref<Vey_HomeTaskGerIcon> Vey_HomeTaskGerIcon::create() {
    return make<Vey_HomeTaskGerIcon>(Form::place, GerData{});
}

// Null gives a blank icon, which the production screen also uses to measure its cells.
Ref<Vey_HomeTaskGerIcon> Vey_HomeTaskGerIcon::create(const GerData* monster) {
    return make<Vey_HomeTaskGerIcon>(Form::monster, monster ? *monster : GerData{});
}

// A target is known by its type alone, so the rest of the monster's data keeps its defaults.
Ref<Vey_HomeTaskGerIcon> Vey_HomeTaskGerIcon::createTarget(uint16_t typeID) {
    GerData target;
    target.typeID = typeID;
    return make<Vey_HomeTaskGerIcon>(Form::target, target);
}

Vey_HomeTaskGerIcon::Vey_HomeTaskGerIcon(Form form, GerData monster)
    : monster_(std::move(monster)), placeholder_(form == Form::place) {
    loadLayout(layoutOf(form));
    // An empty place or a monster without a type keeps the look of the bare layout.
    if (form == Form::place || monster_.typeID == 0) return;
    if (form == Form::target) {
        NSGameHelper::setMonsterIconDetailByTid(monster_.typeID, 1, {.picture = icon_, .frame = frame_});
        const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(monster_.typeID);
        engine::SpriteFrame* picture =
            kind ? Vey_EnchantManage::getInstance()->getEnchantAttributeIconfile(kind->enchantType) : nullptr;
        // The type may be unknown or have no picture; the layout's own then stays.
        if (picture) type_->setFrame(picture);
        return;
    }
    NSGameHelper::setMonsterIconDetailByTid(monster_.typeID, monster_.quallity,
                                            {.picture = icon_, .frame = frame_});
    level_->setText(shown::level(monster_.level));
    // Only the last digit of the quality shows as rank: 23 reads "+3", while 20 hides both the
    // number and its badge.
    rank_->setText(std::string("+") + shown::count(monster_.quallity % 10));
    rank_->setVisible(monster_.quallity % 10 != 0);
    rankBadge_->setVisible(monster_.quallity % 10 != 0);
}

void Vey_HomeTaskGerIcon::bind(LayoutBinder& layout) {
    layout.member("ItemIcon", icon_);
    layout.member("IconFrame", frame_);
    layout.member("m_pType", type_);
    layout.member("m_pLevel", level_);
    layout.member("m_pRank", rank_);
    layout.member("m_pRankSp", rankBadge_);
    layout.member("cellSize", cellSize_);
    layout.member("m_pNodeSelect", selectMark_);
    layout.button("onIconClick", &Vey_HomeTaskGerIcon::onIconClick);
}

void Vey_HomeTaskGerIcon::setSelect(bool shown) {
    // Does nothing when the layout has bound no such mark.
    if (selectMark_) selectMark_->setVisible(shown);
}

Size Vey_HomeTaskGerIcon::getNodeSize() const {
    return cellSize_->getContentSize();
}

void Vey_HomeTaskGerIcon::onIconClick() {
    // Comes before the check of canSelected_, which therefore has no say over Moteng icons.
    if (moteng_) {
        if (auto* production = findAncestor<Vey_LayerHomeMotengProduce>()) production->choose(monster_);
        return;
    }
    if (!canSelected_) return;
    auto* detail = findAncestor<Vey_LayerHomeTaskDetail>();
    if (!detail) return;
    // The order matters: an empty place is picked by its tag, a monster already selected is taken
    // out, and any other is offered for selection.
    if (placeholder_) return detail->selectPlace(getTag());
    if (selected_) return detail->takeOut(getTag(), monster_.gerID);
    detail->onSelect(monster_);
}
