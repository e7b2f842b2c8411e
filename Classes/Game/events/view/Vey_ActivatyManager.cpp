/*
 * Keeps at most one button selected by releasing the old one before locking the next, and scrolls
 * the strip to it.
 */
#include "Game/events/view/Vey_ActivatyManager.h"

void Vey_ActivatyManager::lockEntry(Vey_NodeSubActivatyEntry* entry) {
    if (!entry) return;
    unlockEntry();
    locked_ = entry;
    entry->setSelect(true);
    lastLockedTag_ = entry->getTag();
    updataContentOffset();
}

void Vey_ActivatyManager::unlockEntry() {
    if (locked_) locked_->setSelect(false);
    locked_ = nullptr;
}

void Vey_ActivatyManager::updataContentOffset() {
    constexpr float scrollSeconds = 0.5f;
    if (!strip_ || !locked_) return;
    // With a width of 600 and a button at 500, the offset is 300 - 500 = -200, before clamping.
    const float centred = strip_->getContentSize().width / 2 - locked_->getPosition().x;
    strip_->setOffset(strip_->clampOffset({centred, 0}), scrollSeconds);
}
