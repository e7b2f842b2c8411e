/*
 * Draws one prize cell from a card, opens the prize's details on a tap, and gives the boards a
 * two-sided mark and a touch shield. setCard stores the card and chooses picture, number and rim
 * from it; the tap reads the same stored card later. The sparkle is separate, so that a cell can
 * be redrawn with or without it.
 */
#include "Game/events/view/treasure/Zan_GuiKingStoreHouseItems.h"

#include "Common/text/Format.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/items/view/openItemDetail.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/monsters/view/openGerDetail.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Particles.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

namespace {

using Kind = p_treaHouse_card::Kind;
using Type = p_treaHouse_card::Type;

/// Those of the touch shields of the boards: under the pop-ups, over the window's own controls.
constexpr int shieldPriority = -130;

}  // namespace

CPropBox::CPropBox() {
    const engine::Layout layout = loadLayout("ccbfiles/obj_general_icon4.ccbi");
    timelines_ = layout.timelines;
    // The sparkle hides itself when its timeline ends. Without timelines it stays until
    // visableBlink(false) is called.
    if (timelines_) timelines_->setOnComplete(guarded(this, [this] { effectNode_->setVisible(false); }));
    num_->setZOrder(2);
    visableBlink(false);
}

void CPropBox::bind(LayoutBinder& layout) {
    layout.member("itembox", itemBox_);
    layout.member("sprite_face", face_);
    layout.member("num", num_);
    layout.member("changePropEffectNode", swap_);
    layout.member("effect_2", glow_);
    layout.member("EffectNode", effectNode_);
    layout.member("sprite_quality", quality_);
    layout.button("onCheckClicked", &CPropBox::onCheckClicked);
}

bool CPropBox::setCard(const p_treaHouse_card& card) {
    // Stored before any picture is tried, so getCard and a tap follow the new card even when false
    // is returned.
    card_ = card;
    const bool special = card.type == Type::lampBurst || card.type == Type::nextDouble;
    const RewardTempleteValue prize = card.prize();
    face_->setVisible(special || prize.type != RewardKind::none);
    quality_->setVisible(prize.type != RewardKind::none || special);
    num_->setVisible(false);
    if (special) {
        setFrame(card.type == Type::lampBurst ? "pic_tre_triple.png" : "pic_tre_double.png");
    } else if (prize.type == RewardKind::none) {
        // An empty cell is a success: face, rim and number are hidden by now, and the swap effect
        // is left out.
        return true;
    } else if (prize.type == RewardKind::monster) {
        if (!NSGameHelper::setMonsterIconDetailByTid(prize.valueID, 0, {.picture = face_})) return false;
    } else if (!NSGameHelper::setItemIconDetailByTid(prize.valueID, 0, {.picture = face_})) {
        return false;
    }
    // For these kinds the value is an amount worth showing. For a monster or an item it is a
    // template number and must not appear as a count.
    const bool currency = !special && card.kind != Kind::monster && card.kind != Kind::item;
    num_->setVisible(currency);
    if (currency) num_->setText(shown::count(card.value));
    setQuality(card);
    openSwap();
    return true;
}

void CPropBox::setFrame(std::string_view frame) {
    // The frame is looked up by name, so its sheet has to be loaded first.
    engine::loadSheet("pic_tre.plist");
    NSGameHelper::setSpriteFrameWithFrameCache(face_, frame);
}

void CPropBox::setQuality(const p_treaHouse_card& card) {
    const RewardTempleteValue prize = card.prize();
    if (prize.type == RewardKind::monster) {
        NSGameHelper::setMonsterIconDetailByTid(prize.valueID, 0, {.frame = quality_});
    } else if (prize.type == RewardKind::item) {
        NSGameHelper::setItemIconDetailByTid(prize.valueID, 0, {.frame = quality_});
    }
}

void CPropBox::openSwap() {
    swap_->restart();
    glow_->restart();
}

void CPropBox::visableBlink(bool visible) {
    effectNode_->setVisible(visible);
    if (visible && timelines_) timelines_->play("fresh");
}

// Gives two new sprites with the same picture and scale, which can move without disturbing the
// cell. Position is not copied, and if either picture is missing both refs come back null.
std::pair<Ref<Sprite>, Ref<Sprite>> CPropBox::copyPropSprite() const {
    if (!face_->getFrame() || !quality_->getFrame()) return {};
    const auto copy = [](const Sprite& sprite) {
        auto made = make<Sprite>(sprite.getFrame());
        made->setScale(sprite.getScaleX(), sprite.getScaleY());
        return made;
    };
    return {copy(*face_), copy(*quality_)};
}

// The lamp burst and the double have no template of their own: their value names an item, as the board
// has it.
void CPropBox::onCheckClicked() const {
    if (card_.type != Type::prize || card_.kind == Kind::item)
        return openItemDetailByType(static_cast<uint16_t>(card_.value));
    if (card_.kind == Kind::monster) return openGerDetailByType(static_cast<uint16_t>(card_.value));
    // A currency's value is its amount, so the item to open comes from the prize: an amount of 500
    // must not open item 500.
    if (const RewardTempleteValue prize = card_.prize(); prize.type == RewardKind::item)
        openItemDetailByType(prize.valueID);
}

// The nodes are held weakly. If either is gone neither is touched, so the mark is never left half
// switched.
void CStatusButton::show(bool opened) {
    Node* openNode = openNode_.get();
    Node* closedNode = closedNode_.get();
    if (!openNode || !closedNode) return;
    openNode->setVisible(opened);
    closedNode->setVisible(!opened);
}

// Takes touches as soon as it is made. With the hole still empty it catches all of them until
// setTouchablePosition is called.
DisableTouchLayer::DisableTouchLayer() {
    setTouchPriority(shieldPriority);
    setTouchEnabled(true);
}
