/*
 * Draws a world hub banner and runs its sparks. Two separate conditions govern it: a need level of
 * 0 makes it an announcement that cannot be opened, and a player below the limit sees the lock.
 * sparkling_ remembers the state last applied, so that redraws and polls touch the particles only
 * on a change. A tap opens the feature through the function manager, one timer step later.
 */
#include "Game/player/view/entries/Vey_NodeBannerEntry.h"

#include "Common/text/Format.h"
#include "Game/player/data/RoleMessages.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/MenuItem.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"

Vey_NodeBannerEntry::Vey_NodeBannerEntry(int type) : EntryWnd(type) {
    loadButton("ccbfiles/obj_function_entrance3.ccbi");
    // Called directly, because showNews would find sparkling_ already false and leave the
    // particles as the layout has them.
    showActivities(false);
    if (isLocked()) redrawOn({RoleUpdateLevel::id});
}

void Vey_NodeBannerEntry::bind(LayoutBinder& layout) {
    layout.member("m_pNodeSize", unit_);
    layout.member("m_pMenuItemImage", icon_);
    layout.members("m_pParticle{}", sparks_);
    layout.member("m_pDesLabel", description_);
    layout.member("m_pLockNode", lock_);
    layout.member("m_pLockLevel", lockLevel_);
    layout.button("onChapterClicked", &Vey_NodeBannerEntry::onChapterClicked);
}

Size Vey_NodeBannerEntry::getUnitSize() {
    // A throwaway banner of type 0 is built on the first call just to be measured; later calls
    // reuse the size.
    static const Size size = make<Vey_NodeBannerEntry>(0)->unit_->getContentSize();
    return size;
}

bool Vey_NodeBannerEntry::isClickable() const {
    return item() && item()->needLevel != 0;
}

void Vey_NodeBannerEntry::onResetWnd() {
    const Vey_FunctionItem* feature = item();
    if (!feature) return;
    // The image follows isClickable and not the player's level: a feature that needs level 20
    // shows its enabled image at level 5, with the lock over it and the button disabled.
    NSGameHelper::setMenuItemImage4AllState(icon_,
                                            isClickable() ? feature->enableFile : feature->disableFile);
    icon_->setEnabled(!isLocked());
    lock_->setVisible(isLocked());
    lockLevel_->setText(shown::count(feature->needLevel) + "级开放");
    description_->setText(feature->des);
    showNews();
}

void Vey_NodeBannerEntry::showNews() {
    // hasNews is asked last, so only for a feature whose entrance exists and opens a window.
    const bool on = isClickable() && opensWindow() && hasNews();
    if (on != sparkling_) showActivities(on);
}

void Vey_NodeBannerEntry::showActivities(bool on) {
    sparkling_ = on;
    for (engine::Particles* sparks : sparks_) on ? sparks->restart() : sparks->stop();
    if (on) timelines()->play("starequip");
}

void Vey_NodeBannerEntry::onChapterClicked() {
    // With a need level of 0 the icon may still take the tap, so it is dropped here.
    if (!isClickable()) return;
    // Opening takes the list away, which is still busy with this touch.
    timers().once("open", 0, [this] {
        completeOpenTutorialStep();
        goFunction();
    });
}
