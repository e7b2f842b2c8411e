/*
 * Shows a title or a detail button from one of two layouts and passes its taps to the owner's
 * callback. Both layouts go through the same bind, so they must use the same member and handler
 * names.
 */
#include "Game/growth/view/Vey_NodeButtonTrSpecial.h"

#include "Game/monsters/data/TrainerTables.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/nodes/Sprite.h"

Vey_NodeButtonTrSpecial::Vey_NodeButtonTrSpecial(Kind kind) {
    loadLayout(kind == Kind::title ? "ccbfiles/obj_roleskill_title.ccbi"
                                   : "ccbfiles/obj_roleskill_detail.ccbi");
}

void Vey_NodeButtonTrSpecial::bind(LayoutBinder& layout) {
    layout.member("m_pSprite", picture_);
    layout.member("m_pSelect", mark_);
    layout.button("onButtionClick", &Vey_NodeButtonTrSpecial::onButtionClick);
}

void Vey_NodeButtonTrSpecial::setData(const Vey_TRDes& description, Look look) {
    NSGameHelper::setSpriteFrameWithFrameCache(
        picture_, look == Look::selected ? description.select : description.normal);
}

// Independent of the picture that setData chooses, so the owner has to update both.
void Vey_NodeButtonTrSpecial::setIsSelect(bool selected) {
    mark_->setVisible(selected);
}

void Vey_NodeButtonTrSpecial::onButtionClick() {
    // Calling an empty std::function would throw, so a button without a callback ignores taps.
    if (onTap_) onTap_();
}
