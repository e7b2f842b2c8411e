/*
 * Gives windows short calls for everyday widget work that tolerate a null widget. Picture setters
 * look a name up first and touch the widget when something was found, so a missing picture leaves
 * the earlier one. The numeral calls build on one another, from two digits to one digit to a frame
 * name. The shields and text boxes are new layers or labels that the caller must add to a scene.
 */
#include "Game/ui/view/NSGameHelperWidgets.h"

#include "Common/text/Format.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/view/MessageBoxes.h"
#include "Game/ui/view/RichBox.h"
#include "Game/ui/view/Vey_LayerShielding.h"
#include "engine/controls/Button.h"
#include "engine/controls/MenuItem.h"
#include "engine/controls/TableView.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/NinePatch.h"
#include "engine/nodes/Particles.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Director.h"

namespace NSGameHelper {

void setControlButtonTitleAllState(Button* button, std::string_view title) {
    if (button) button->setTitle(std::string(title));
}

void LabelFormatNumber(Label* label, int64_t number, std::string_view prefix) {
    if (label) label->setText(FormatNumber(number, prefix));
}

void stopAllParticle(engine::Particles* particles) {
    if (particles) particles->stop();
}

void BeginAllParticle(engine::Particles* particles) {
    if (particles) particles->restart();
}

// Asking hasPicture first keeps a missing name out of findPicture, which is where such a name
// would be logged.
Ref<engine::SpriteFrame> createSpriteFrame(std::string_view picture) {
    return engine::hasPicture(picture) ? engine::findPicture(picture) : nullptr;
}

void setSpriteFrame(Sprite* sprite, std::string_view picture) {
    if (sprite && engine::hasPicture(picture)) sprite->setPicture(picture);
}

void setSpriteFrameWithFrameCache(Sprite* sprite, std::string_view frame) {
    // A name that the package lacks is logged: the sprite would go on showing its earlier picture unseen.
    // No name asks for nothing.
    if (!sprite || frame.empty()) return;
    if (engine::SpriteFrame* found = engine::findPicture(frame)) sprite->setFrame(found);
}

// Sets the visibility both ways, so a sprite hidden by an earlier number comes back. The sheet is
// loaded before the lookup because the numerals' frames come from it.
void showNumeral(Sprite* sprite, int64_t number) {
    if (!sprite) return;
    const bool shown = number >= 0 && number <= highestNumeral;
    sprite->setVisible(shown);
    if (!shown) return;
    engine::loadSheet("number_vip.plist");
    setSpriteFrameWithFrameCache(sprite, format("level_%d.png", number));
}

// The tens are shown even when they are 0: 7 gives 0 and 7. For a number outside the range both
// sprites get -1, which showNumeral hides.
void showTwoNumerals(Sprite* tens, Sprite* units, int64_t number) {
    constexpr int64_t most = 99;
    const bool shown = number >= 0 && number <= most;
    showNumeral(tens, shown ? number / 10 : -1);
    showNumeral(units, shown ? number % 10 : -1);
}

// Makes a sprite for each state, since a node can have just one parent. If the frame is missing,
// all three images stay as they were.
void setMenuItemImage4AllState(MenuItem* item, std::string_view frame) {
    engine::SpriteFrame* found = item && !frame.empty() ? engine::findPicture(frame) : nullptr;
    if (!found) return;
    item->setNormalImage(make<Sprite>(found));
    item->setSelectedImage(make<Sprite>(found));
    item->setDisabledImage(make<Sprite>(found));
}

Ref<Layer> createRichBox(std::string_view text, Size size, bool lockHeight) {
    const Ref<RichBox> box = RichBox::create();
    box->setText(convertToRbfString(text), size, lockHeight);
    return box;
}

Ref<Label> createLabelText(std::string_view text, Size size) {
    constexpr float fontSize = 26;
    Ref<Label> label = make<Label>(text, fontSize);
    label->setDimensions(size);
    return label;
}

Ref<Layer> createDisableTouchLayer() {
    return make<Zan_MessageBox3>();
}

// In a window 960 high the shield is 870 high.
Ref<Layer> createDisableTouchLayer1() {
    constexpr float keptFree = 90;
    const Size window = engine::windowSize();
    return Vey_LayerShielding::create(window.width, window.height - keptFree);
}

// In a window 960 high the shield is 740 high.
Ref<Layer> createDisableTouchLayer12() {
    constexpr float keptFree = 220;
    const Size window = engine::windowSize();
    return Vey_LayerShielding::createExceptRoleInfoAndCommand(window.width, window.height - keptFree);
}

// Adds the difference to the present height, so call it once for a node: a second call would add
// it again. In a window 1136 high, a node of 400 becomes 576; in one lower than 960 the node
// shrinks.
bool adjustScrollNode(Node* node) {
    constexpr float designHeight = 960;
    if (!node) return false;
    const Size size = node->getContentSize();
    node->setContentSize({size.width, size.height + engine::windowSize().height - designHeight});
    return true;
}

void AutoScale9Sprite(NinePatch* sprite) {
    adjustScrollNode(sprite);
}

// A node that has the name but is no nine-patch casts to null, which adjustScrollNode skips.
void PreProcessNode(Node* node, std::string_view name) {
    if (name.starts_with("scale9sprite")) AutoScale9Sprite(dynamic_cast<NinePatch*>(node));
}

void reloadDataWithNoMove(TableView* table) {
    if (table) table->reload();
}

}  // namespace NSGameHelper
