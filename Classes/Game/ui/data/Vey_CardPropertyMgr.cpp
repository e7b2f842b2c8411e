/*
 * Turns the rows of a card table into frames and a colour for each star, and builds the glow for a
 * rank. The manager reads the rows once, when it is constructed; a lookup by star then returns a
 * pointer into them, or null when no row has that star.
 */
#include "Game/ui/data/Vey_CardPropertyMgr.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/xml/Table.h"
#include "Game/ui/data/NSGameHelperShapes.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "engine/layout/Layout.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Node.h"

using NSGameHelper::getShapeTypeByRank;

void Vey_CardProperty::init(const Zan_XmlNode& node) {
    node.read("star", star).read("cardFrame", cardFrame);
    node.read("MonsterHeadFrame", headFrames[0]).read("ItemHeadFrame", headFrames[1]);
    node.read("rankFrame1", rankFrames[0])
        .read("rankFrame2", rankFrames[1])
        .read("rankFrame3", rankFrames[2]);

    std::vector<int32_t> rgb =
        NSGameHelper::resolvIntValueFromString(node.queryAttributeByName("headFrameColor"));
    // Makes the three indexes below valid whatever was read: 255 and 128 alone become 255, 128, 0,
    // and a fourth number is cut off.
    rgb.resize(3);
    headFrameColor = {static_cast<uint8_t>(rgb[0]), static_cast<uint8_t>(rgb[1]),
                      static_cast<uint8_t>(rgb[2])};
}

const std::string& Vey_CardProperty::getRankFrameByRank(int rank) const {
    constexpr int highestRank = 20;
    // The top rank is matched exactly before its shape is asked for; below it, shape 2 takes the
    // second frame and other shapes the first.
    if (rank == highestRank) return rankFrames[2];
    return rankFrames[getShapeTypeByRank(rank) == 2 ? 1 : 0];
}

const std::string& Vey_CardProperty::getHeadFrame(HeadFrame kind) const {
    if (const std::string* frame = elementAt(headFrames, static_cast<int>(kind))) return *frame;
    // A kind outside the array is logged and gets the monster frame, so the returned reference is
    // valid.
    logError("{}", format("ERROR Vey_CardProperty::getHeadFrame %d", kind));
    return headFrames[0];
}

Vey_CardPropertyMgr::Vey_CardPropertyMgr()
    : properties_(readRows<Vey_CardProperty>("xml/car_change.xb", "Property|item")) {
    engine::loadSheet("pic_3.plist");
}

const Vey_CardProperty* Vey_CardPropertyMgr::getCardPropertyByStar(int star) const {
    return findBy(properties_, &Vey_CardProperty::star, star);
}

Ref<Node> Vey_CardPropertyMgr::creatEffectByRank(int rank) {
    const int shape = getShapeTypeByRank(rank);
    if (shape < 2) return nullptr;
    return engine::readLayout(shape == 2 ? "ccbfiles/eff_monsterheadside_0.ccbi"
                                         : "ccbfiles/eff_monsterheadside_1.ccbi")
        .root;
}
