// The package's pictures by name, and the texture and frame caches behind them.
//
// A sheet packs many frames into one picture; "sheets.xml" lists the sheets, so a frame is found
// without anyone loading its sheet first:
//
//   <sheets><sheet file="pic_1.plist"/></sheets>
//   <sheet picture="pic_1.png"><frame name="star.png" rect="x,y,w,h" insets="l,t,r,b"/></sheet>
//
// The pointers returned here last until the next purge; hold a Ref to keep one.
#pragma once

#include "engine/render/SpriteFrame.h"

namespace engine {

/// The frame of that name, or else the whole picture file of that path. Null and an error line when
/// there is neither.
SpriteFrame* findPicture(std::string_view name);
/// Whether findPicture has something to load; for names that come from outside the package.
bool hasPicture(std::string_view name);

/// The frame of that name in any sheet; null, quietly, when there is none.
SpriteFrame* findFrame(std::string_view name);
/// Adds the sheet's frames, in place of any that other sheets gave those names. False and an error line
/// for a missing or malformed sheet.
bool loadSheet(std::string_view file);
/// Null and an error line for a missing or broken file.
Texture* loadTexture(std::string_view file);
/// The frame's picture in shades of grey, as light as its colours: the look of a control that can do
/// nothing now, for one that has no such look of its own. Its pixels are read when it is first drawn. Null
/// for a frame that these caches did not give, or no longer give under its name.
SpriteFrame* findGreyPicture(const SpriteFrame& frame);

/// Frees the frames and textures that nothing shows or holds, the render targets kept for later passes, and
/// the filled glyph pages that no label shows. The page being filled stays, with the glyphs of the last
/// screens, which the next one most likely needs again.
void purgeUnusedPictures();
/// Forgets all that was read, for when the files have changed. What is in use stays with its users.
void forgetPictures();

}  // namespace engine
