/*
 * Draws one cell of the entry grid: the monster in its latest collected form, the share of forms
 * collected, and a notice when the manager has a monster for the entry. The page sets the cell's
 * tag and selection, and a tap hands the cell itself back to the page.
 */
#include "Game/growth/view/book/Vey_NodeMagicBookGer.h"

#include "Game/growth/data/Vey_MagicBookManager.h"
#include "Game/growth/view/book/Vey_LayerMagicBookInside.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "engine/nodes/ProgressTimer.h"

namespace {

/// By the number of forms collected.
constexpr std::array percentages{0.f, 33.3f, 66.6f, 100.f};

}  // namespace

Vey_NodeMagicBookGer::Vey_NodeMagicBookGer() {
    timelines_ = Timelines::of(loadLayout("ccbfiles/obj_grimoire_inside_icon.ccbi").root);
    setSelect(false);
}

void Vey_NodeMagicBookGer::bind(LayoutBinder& layout) {
    layout.member("m_pNodeSize", size_);
    layout.member("m_pNodeCard", face_);
    layout.member("m_pNodeBian", frame_);
    layout.member("m_pNodeExp", progress_);
    layout.member("m_pExpSprite", bar_);
    layout.member("m_pComplete", completeMark_);
    layout.member("m_pNodeChat", notice_);
    layout.member("m_pNodeSelect", selectionMark_);
    layout.button("onIconClick", [this] {
        if (auto* page = findAncestor<Vey_LayerMagicBookInside>()) page->onIconClick(*this);
    });
}

void Vey_NodeMagicBookGer::setObject(const Vey_MagicBookGerData& entry) {
    const int forms = entry.formsCollected();
    progress_->setVisible(forms > 0);
    // The count is used directly as an index, so it must lie between 0 and 3. Two forms give 66.6.
    bar_->setPercentage(percentages[forms]);
    completeMark_->setVisible(forms == entry.formCount);
    // The count is one ahead of the form's index: with two forms collected the rank is that of
    // form 1. With none collected, form 0 is shown instead of -1.
    NSGameHelper::setMonsterIconDetailByTid(entry.gerType, entry.rankOfForm(std::max(forms - 1, 0)),
                                            {.picture = face_, .frame = frame_});
    notice_->setVisible(Vey_MagicBookManager::getInstance()->hasMonsterFor(entry));
    if (notice_->isVisible() && timelines_) timelines_->play("collecting");
}
