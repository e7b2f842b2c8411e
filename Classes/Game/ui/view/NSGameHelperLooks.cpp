/*
 * Dresses cards, icons and labels by star and rank. A star finds its entry through propertyOf, the
 * entry gives a colour or a frame name, and the frame name goes on to
 * setSpriteFrameWithFrameCache, which ignores a null sprite or an empty name. Glows take another
 * way: they are read from layouts and hung under the sprite as children, so changing one means
 * changing the sprite's children.
 */
#include "Game/ui/view/NSGameHelperLooks.h"

#include <cmath>

#include "Common/text/Format.h"
#include "Game/ui/data/qualityColor.h"
#include "Game/ui/view/NSGameHelper.h"
#include "Game/ui/view/placement.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace NSGameHelper {
namespace {

// Null when the star has no entry; callers then leave the colour or frame as it was.
const Vey_CardProperty* propertyOf(int star) {
    return Vey_CardPropertyMgr::getInstance()->getCardPropertyByStar(star);
}

}  // namespace

// Stars and ranks

void setQualityColor(Node* node, int quality) {
    const std::optional<Color> color = qualityColor(quality);
    if (node && color) node->setColor(*color);
}

void setColorByStar(Node* node, int star) {
    const Vey_CardProperty* property = propertyOf(star);
    if (node && property) node->setColor(property->headFrameColor);
}

// The text changes even when the star has no entry, and the label then keeps its earlier colour.
void setNameByStar(Label* label, std::string_view name, int star) {
    if (label) label->setText(name);
    setColorByStar(label, star);
}

void setQualityFrameByStar(Sprite* sprite, int star) {
    if (const auto* property = propertyOf(star)) setSpriteFrameWithFrameCache(sprite, property->cardFrame);
}

void setRankFrame(Sprite* sprite, int star, int rank) {
    if (const auto* property = propertyOf(star))
        setSpriteFrameWithFrameCache(sprite, property->getRankFrameByRank(rank));
}

// A star without an entry returns before the glow is touched, so the old frame and glow stay
// together. Kinds other than monster leave the sprite's children alone.
void setHeadFrame(Sprite* sprite, int star, HeadFrame kind, int rank) {
    if (!sprite) return logInfo("ERROR: NSGameHelper::setHeadFrame has no sprite");
    const Vey_CardProperty* property = propertyOf(star);
    if (!property) return;
    setSpriteFrameWithFrameCache(sprite, property->getHeadFrame(kind));
    if (kind == HeadFrame::monster) getHeadEffectsByRank(sprite, rank);
}

// Shape 2 gets the first layout and a higher shape the second. Below 2 no layout is read, and the
// null glow just clears the children.
void getHeadEffectsByRank(Sprite* sprite, int rank) {
    if (!sprite) return;
    const int shape = getShapeTypeByRank(rank);
    const char* file = shape == 2 ? "ccbfiles/efc_tubiao_01.ccbi" : "ccbfiles/efc_tubiao_02.ccbi";
    replaceGlow(*sprite, shape < 2 ? nullptr : engine::readLayout(file).root);
}

// The tag is how a later call finds the glow, so repeated calls add no second one. Other children
// of the frame must not use it.
void setActiveGlow(Node& frame, bool glows) {
    constexpr int tag = 10;
    if (!glows) return frame.removeChildByTag(tag);
    if (frame.getChildByTag(tag)) return;
    if (Node* glow = frame.addChild(engine::readLayout("ccbfiles/efc_taozhuang_01.ccbi").root, 1, tag))
        glow->setPosition(frame.getContentSize().center());
}

// Takes the first star's scaled width as the step of the row. With 5 stars 20 wide and 3 shown,
// the shift is (5 - 3) * 20 / 2 = 20 to the right. A negative number counts as 0 and hides them
// all. Rows of one or two stars are left untouched.
void centerStars(const std::vector<Node*>& stars, int shown) {
    const int count = static_cast<int>(stars.size());
    if (shown >= count || count <= 2) return;
    const float width = stars[0]->getContentSize().width * stars[0]->getScaleX();
    const float shift = static_cast<float>(count - std::max(shown, 0)) * width / 2;
    for (int place = 0; Node * star : stars) {
        if (place++ < shown) {
            star->setPositionX(star->getPosition().x + shift);
        } else {
            star->setVisible(false);
        }
    }
}

// Removes all children, not just an earlier glow, so the sprite can hold nothing else that should
// last.
void replaceGlow(Sprite& sprite, const Ref<Node>& glow) {
    sprite.removeAllChildren();
    if (!glow) return;
    scaleToWidthOf(*glow, sprite);
    addCentered(sprite, glow);
}

// Leaves the name's colour alone, unlike setNameByStar.
void dressCard(const CardWidgets& card, std::string_view picture, std::string_view name, int star, int rank) {
    setSpriteFrame(card.picture, picture);
    if (card.name) card.name->setText(name);
    setQualityFrameByStar(card.qualityFrame, star);
    setRankFrame(card.rankFrame, star, rank);
}

// Level 7 shows the digits 0 and 7. The old digits go before the new frames are looked up, so a
// missing frame leaves the node empty. Halves are cut to whole units: in a node 101 wide the
// middle is 50, and digits 15 wide are placed at 43 and 57.
void setVIPNumber(int level, Node* node) {
    if (!node || level < 0) return;
    node->removeAllChildren();
    engine::loadSheet("number_vip.plist");
    engine::SpriteFrame* tens = engine::findFrame(format("vip_%d.png", level / 10));
    engine::SpriteFrame* units = engine::findFrame(format("vip_%d.png", level % 10));
    if (!tens || !units) return;
    const auto half = [](float length) { return std::trunc(length / 2); };
    const Point middle{half(node->getContentSize().width), half(node->getContentSize().height)};
    node->addChild(make<Sprite>(units))->setPosition({middle.x + half(units->getSize().width), middle.y});
    node->addChild(make<Sprite>(tens))->setPosition({middle.x - half(tens->getSize().width), middle.y});
}

}  // namespace NSGameHelper
