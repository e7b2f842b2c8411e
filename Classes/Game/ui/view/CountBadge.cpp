/*
 * Finds the digit picture for a reward's count and shows or hides the badge's two sprites
 * together, tinted by that count.
 */
#include "Game/ui/view/CountBadge.h"

#include "Common/text/Format.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

Color colorOfCount(int64_t count) {
    switch (count) {
        case 2: return {255, 110, 234};
        case 3: return {255, 255, 0};
        case 4: return {255, 67, 5};
        default: return {255, 0, 0};
    }
}

}  // namespace

void CountBadge::bind(LayoutBinder& layout) {
    layout.member("m_pSpriteNum", digit);
    layout.member("m_pFlage", flag);
}

void CountBadge::show(int64_t count) {
    // Below 2 no picture is looked up, so zero and negative counts hide the badge too; 5 asks for
    // "5.png" in the default red.
    engine::SpriteFrame* frame = count >= 2 ? engine::findFrame(format("%d.png", count)) : nullptr;
    digit->setFrame(frame);
    for (Sprite* part : {digit.get(), flag.get()}) {
        part->setVisible(frame != nullptr);
        part->setColor(colorOfCount(count));
    }
}
