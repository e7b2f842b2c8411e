/*
 * Draws one book of the strip with its picture, frame, lock and selection mark. It keeps no record
 * of the book: a tap hands the icon's tag to the window above, so the tag must be the icon's index
 * there.
 */
#include "Game/growth/view/book/Vey_NodeBookMagicIcon.h"

#include "Common/text/Format.h"
#include "Game/growth/data/Vey_MagicBookManager.h"
#include "Game/growth/view/book/Vey_LayerMagicBook.h"
#include "Game/ui/view/NSGameHelper.h"
#include "engine/nodes/Sprite.h"

Vey_NodeBookMagicIcon::Vey_NodeBookMagicIcon() {
    loadLayout("ccbfiles/obj_grimoire_bookicon.ccbi");
    setSelect(false);
}

void Vey_NodeBookMagicIcon::bind(LayoutBinder& layout) {
    layout.member("iconsize", size_);
    layout.member("m_pIcon", picture_);
    layout.member("IconFrame", frame_);
    layout.member("m_pNodeUnlock", lock_);
    layout.member("m_pNodeSelect", selectionMark_);
    layout.button("onIconClick", [this] {
        if (auto* window = findAncestor<Vey_LayerMagicBook>()) window->onClick(getTag());
    });
}

void Vey_NodeBookMagicIcon::setObject(const Vey_MagicBookData& book) {
    // The glow of a monster's last form tells of a reward that waits.
    constexpr int glowingRank = 20;
    const bool rewardWaits = book.isComplete() && !book.isClaimed();
    lock_->setVisible(!Vey_MagicBookManager::getInstance()->isOpen(book));
    // The frame is numbered one above the book, so book 1 takes 2. The glow needs both a complete
    // book and an unclaimed chest, and goes away once setObject is called after the claim.
    NSGameHelper::setHeadFrame(frame_, book.type + 1, HeadFrame::monster, rewardWaits ? glowingRank : 0);
    NSGameHelper::setSpriteFrame(picture_, format("ico_itm/ico_grimoire_%02d.pvr.ccz", book.type));
}
