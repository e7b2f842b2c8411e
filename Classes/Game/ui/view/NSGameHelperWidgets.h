// Small work on widgets, touch shields and text boxes. A null widget is skipped.
#pragma once

#include <string_view>

#include "Common/Engine.h"

namespace engine {
class Particles;
class SpriteFrame;
}  // namespace engine

namespace NSGameHelper {

void setControlButtonTitleAllState(Button* button, std::string_view title);
void LabelFormatNumber(Label* label, int64_t number, std::string_view prefix = {});
void stopAllParticle(engine::Particles* particles);
void BeginAllParticle(engine::Particles* particles);

// Pictures whose names come from tables or the server: a missing one quietly changes nothing.

/// Null when the picture cannot be loaded.
Ref<engine::SpriteFrame> createSpriteFrame(std::string_view picture);
/// By picture file or frame name.
void setSpriteFrame(Sprite* sprite, std::string_view picture);
/// By frame name only.
void setSpriteFrameWithFrameCache(Sprite* sprite, std::string_view frame);

/// The last of the numerals' pictures, "level_0.png" to "level_10.png" of "number_vip.plist".
inline constexpr int highestNumeral = 10;
/// The number's picture; a number that has none, which only a garbled reply brings, hides the sprite
/// and asks for no picture.
void showNumeral(Sprite* sprite, int64_t number);
/// The tens and the units of 0 to 99 in two sprites; both hide for any other number.
void showTwoNumerals(Sprite* tens, Sprite* units, int64_t number);
void setMenuItemImage4AllState(MenuItem* item, std::string_view frame);

/// From a table's rich text, whose tags are in braces.
Ref<Layer> createRichBox(std::string_view text, Size size, bool lockHeight);
Ref<Label> createLabelText(std::string_view text, Size size);

// A layout can do these by itself, with <shield> and with height="fill".

/// Swallows every touch.
Ref<Layer> createDisableTouchLayer();
/// Leaves the command bar usable.
Ref<Layer> createDisableTouchLayer1();
/// Leaves the role header and the command bar usable.
Ref<Layer> createDisableTouchLayer12();
/// Makes a node of fixed height taller by as much as the window is taller than 960. False for null.
bool adjustScrollNode(Node* node);
void AutoScale9Sprite(NinePatch* sprite);
/// AutoScale9Sprite for a nine-patch whose name begins with "scale9sprite".
void PreProcessNode(Node* node, std::string_view name);

/// Reloads a table, which stays where it was scrolled to as far as its content still reaches.
void reloadDataWithNoMove(TableView* table);

}  // namespace NSGameHelper

inline constexpr auto PreReadScale9Sprite = NSGameHelper::PreProcessNode;
