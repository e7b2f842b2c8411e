/*
 * Registers each listed picture with an output folder, together with a string of its inputs and a
 * callback that makes its bytes. A picture that names no sheet goes into the package as a PNG of
 * its own. The others are stored as raw RGBA in `frames`, then grouped by sheet, given positions
 * and joined into one PNG per sheet. That last step reads the stored files, so they must have been
 * written before it runs.
 */
#include "tools/packager/art/Pictures.h"

#include <memory>

#include "tools/packager/Tables.h"
#include "tools/packager/art/Painter.h"

namespace packager {
namespace {

// Each frame's edge pixels are repeated this far outwards, so that filtering never reads a neighbour.
constexpr int border = 2;
constexpr int longestSheetSide = 4096;

struct Frame {
    // Shared with the painting callback, so copying a sheet does not copy its layers.
    std::shared_ptr<const Picture> picture;
    fs::path pixels;
    int x = 0;
    int y = 0;

    int width() const { return picture->content.width; }
    int height() const { return picture->content.height; }
};

struct Sheet {
    std::vector<Frame> frames;
    std::string inputs;
    int width = 0;
    int height = 0;
};

// Lays the frames on shelves, tallest first, and reports whether they fit the sheet's width.
bool shelve(Sheet& sheet) {
    int x = 0;
    int shelfTop = 0;
    sheet.height = 0;
    for (Frame& frame : sheet.frames) {
        const int width = frame.width() + 2 * border;
        if (width > sheet.width) return false;
        // The sheet's height so far is the bottom of the current shelf, so the next one starts
        // there. With 28 by 28 frames on a 64 wide sheet, two fill the first shelf and the third
        // lands at 2,34.
        if (x + width > sheet.width) {
            x = 0;
            shelfTop = sheet.height;
        }
        frame.x = x + border;
        frame.y = shelfTop + border;
        x += width;
        sheet.height = std::max(sheet.height, frame.y + frame.height() + border);
    }
    return sheet.height <= sheet.width;
}

void pack(Sheet& sheet, const std::string& name) {
    // Negating the height puts the tallest first; equal heights are ordered by name, not by where
    // they were listed.
    std::ranges::sort(sheet.frames, {},
                      [](const Frame& frame) { return std::pair(-frame.height(), frame.picture->name); });
    // Each try lays out all frames afresh. The width is a power of two, while the height is only
    // what the shelves use.
    for (sheet.width = 64; sheet.width <= longestSheetSide; sheet.width *= 2) {
        if (shelve(sheet)) return;
    }
    throw SourceError(sheet.frames.front().picture->place, name + " is full; make its large pictures files");
}

std::string assemble(const Sheet& sheet) {
    std::string bytes(static_cast<size_t>(sheet.width) * sheet.height * bytesPerPixel, '\0');
    for (const Frame& frame : sheet.frames) {
        const std::string pixels = readFile(frame.pixels);
        for (int y = -border; y < frame.height() + border; ++y) {
            for (int x = -border; x < frame.width() + border; ++x) {
                // Clamping sends the border's coordinates to the nearest edge pixel: x = -2 and x
                // = -1 both read column 0.
                const int from = std::clamp(y, 0, frame.height() - 1) * frame.width() +
                                 std::clamp(x, 0, frame.width() - 1);
                const int to = (frame.y + y) * sheet.width + frame.x + x;
                std::copy_n(&pixels[from * bytesPerPixel], bytesPerPixel, &bytes[to * bytesPerPixel]);
            }
        }
    }
    return encodePng(bytes, sheet.width, sheet.height);
}

std::string listFrames(const Sheet& sheet, const fs::path& picture) {
    std::string xml = "<sheet picture=\"" + escapeXml(picture.string()) + "\">\n";
    for (const Frame& frame : sheet.frames) {
        // Each attribute is left without its closing quote, which the next piece supplies; this
        // lets `insets` be optional.
        xml += "  <frame name=\"" + escapeXml(frame.picture->name) + "\" rect=\"" + std::to_string(frame.x);
        for (const int number : {frame.y, frame.width(), frame.height()}) xml += "," + std::to_string(number);
        if (!frame.picture->insets.empty()) xml += "\" insets=\"" + frame.picture->insets;
        xml += "\"/>\n";
    }
    return xml + "</sheet>\n";
}

}  // namespace

void addPictures(OutputFolder& package, OutputFolder& frames, const fs::path& lists, const Fonts& fonts) {
    // Part of every picture's inputs, so another font stamp changes them all.
    const std::string fontStamps = stampOf(fonts.text) + stampOf(fonts.emoji);
    std::map<std::string, Sheet> sheets;
    for (Picture& listed : readArtLists(filesBelow(lists, ".art"))) {
        const auto picture = std::make_shared<const Picture>(std::move(listed));
        const std::string inputs = fontStamps + picture->content.describe();
        // Captures copies, the fonts included, so the callback does not depend on this function's
        // variables.
        const auto pixels = [=] { return toBytes(paint(*picture, fonts)); };
        if (picture->sheet.empty()) {
            package.add(picture->name, picture->place, inputs,
                        [=] { return encodePng(pixels(), picture->content.width, picture->content.height); });
            continue;
        }
        frames.add(picture->name, picture->place, inputs, pixels);
        sheets[picture->sheet].frames.push_back({picture, frames.root() / picture->name});
        sheets[picture->sheet].inputs += inputs;
    }

    std::string index = "<sheets>\n";
    for (auto& [name, sheet] : sheets) {
        // Must come first: the frame list and the copy of the sheet held by the callback both need
        // the final positions.
        pack(sheet, name);
        const Place& place = sheet.frames.front().picture->place;
        const fs::path picture = fs::path(name).replace_extension(".png");
        package.addBytes(name, place, listFrames(sheet, picture));
        package.add(picture, place, sheet.inputs, [sheet] { return assemble(sheet); });
        index += "  <sheet file=\"" + escapeXml(name) + "\"/>\n";
    }
    package.addBytes("sheets.xml", {lists}, index + "</sheets>\n");
}

}  // namespace packager
