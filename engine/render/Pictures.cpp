/*
 * Finds pictures and sheet frames by name and caches what it makes of them. A name is looked up
 * among the frames of the sheets, whose list is read when an unknown name first calls for it, and
 * otherwise taken as the path of a picture file. Textures are made with their size alone and a
 * function that reads the file again for the pixels. The caches hold references of their own until
 * a purge, which drops the objects that nobody else holds but keeps the places of the frames.
 */
#include "engine/render/Pictures.h"

#include <algorithm>
#include <cstdio>
#include <set>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Sax.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr std::string_view sheetListFile = "sheets.xml";

// The transparent comparison lets a string_view be looked up without making a string of it.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// Where a frame lies. Unlike the frame, this costs next to nothing and so outlasts a purge.
struct FramePlace {
    std::string picture;
    Rect rect;
    std::optional<Insets> insets;
};

using Sheet = ByName<FramePlace>;

struct Cache {
    ByName<Ref<Texture>> textures;
    ByName<Ref<SpriteFrame>> frames;
    ByName<Ref<SpriteFrame>> wholePictures;
    /// By the name of the frame or picture that each is made from.
    ByName<Ref<SpriteFrame>> greyFrames;
    // Entries of a std::map stay where they are while others are added, so the pointers in
    // `places` hold until the whole cache is replaced.
    ByName<Sheet> sheets;
    /// Into `sheets`.
    ByName<const FramePlace*> places;
    bool sheetListRead = false;
    /// The missing pictures that have been logged, each once.
    std::set<std::string, std::less<>> missing;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

template <class T>
T* lookUp(const ByName<Ref<T>>& objects, std::string_view name) {
    const auto found = objects.find(name);
    return found == objects.end() ? nullptr : found->second.get();
}

template <class T>
T* keep(ByName<Ref<T>>& objects, std::string_view name, Ref<T> object) {
    return objects[std::string(name)] = std::move(object);
}

/// Lets go of each object, and takes back those that live on.
template <class T>
void purge(ByName<Ref<T>>& objects) {
    // With the cache's own reference gone, the weak one gives the object back only if somebody
    // else holds it. Entries left null are erased after the loop, so that the map does not change
    // under it.
    for (auto& [name, object] : objects) {
        const Weak<T> watched = object;
        object = nullptr;
        object = watched.get();
    }
    std::erase_if(objects, [](const auto& entry) { return !entry.second; });
}

std::optional<std::string> readRequired(std::string_view file) {
    std::optional<std::string> bytes = files().read(file);
    if (!bytes) logError("{}: no such file", file);
    return bytes;
}

/// Hands each element to `visit`, which answers whether it is well formed.
bool readElements(std::string_view file, std::function<bool(const SaxElement&)> visit) {
    struct Handler : SaxHandler {
        std::function<bool(const SaxElement&)> visit;
        std::optional<SaxError> error;

        // Keeps the first bad element's line and name; later elements are not visited.
        void startElement(const SaxElement& element) override {
            if (!error && !visit(element)) error = {element.line, fmt::format("bad <{}>", element.name)};
        }
    } handler;
    handler.visit = std::move(visit);

    const std::optional<std::string> document = readRequired(file);
    if (!document) return false;
    // An error of the parser itself goes before one that a visitor found, and one line is logged
    // for the file.
    std::optional<SaxError> error = parseXml(*document, handler);
    if (!error) error = handler.error;
    if (error) logError("{}", error->describe(file));
    return !error;
}

// Takes four numbers from 0 to 4096. "10,20,30,40" passes; "10,20,30" yields three and fails, as
// does a negative number or a NaN, which no comparison lets through.
bool readFour(std::string_view text, float& a, float& b, float& c, float& d) {
    const auto inRange = [](float value) { return value >= 0 && value <= Image::maxSide; };
    return std::sscanf(std::string(text).c_str(), "%f,%f,%f,%f", &a, &b, &c, &d) == 4 &&
           std::ranges::all_of(std::array{a, b, c, d}, inRange);
}

bool readPlace(const SaxElement& frame, FramePlace& place) {
    Rect& rect = place.rect;
    if (!readFour(frame["rect"], rect.origin.x, rect.origin.y, rect.size.width, rect.size.height))
        return false;
    // Insets may be left out, but insets that are present and malformed spoil the frame.
    if (!frame.find("insets")) return true;
    Insets& insets = place.insets.emplace();
    return readFour(frame["insets"], insets.left, insets.top, insets.right, insets.bottom);
}

// Each sheet is parsed once and then answered from the cache. One that fails is not stored, so the
// next request reads it and logs its error again.
const Sheet* readSheet(std::string_view file) {
    if (const auto known = cache().sheets.find(file); known != cache().sheets.end()) return &known->second;
    Sheet sheet;
    std::string picture;
    const bool sound = readElements(file, [&](const SaxElement& element) {
        if (element.name == "sheet") return !(picture = element["picture"]).empty();
        // The sheet element must come first, since each frame copies the picture name it gave.
        if (element.name != "frame" || picture.empty()) return false;
        return readPlace(element, sheet[std::string(element["name"])] = {picture});
    });
    return sound ? &(cache().sheets[std::string(file)] = std::move(sheet)) : nullptr;
}

void readSheetList() {
    // Marked as read before the reading, so a missing or broken list is not tried again until
    // forgetPictures.
    if (std::exchange(cache().sheetListRead, true) || !files().exists(sheetListFile)) return;
    std::vector<std::string> listed;
    readElements(sheetListFile, [&](const SaxElement& element) {
        if (element.name == "sheet") listed.emplace_back(element["file"]);
        return true;
    });
    // The emplace below leaves a known name alone: the first sheet in the list wins, and a sheet
    // that loadSheet added earlier wins over them all.
    for (const std::string& file : listed) {
        const Sheet* sheet = readSheet(file);
        if (!sheet) continue;
        for (const auto& [name, place] : *sheet) cache().places.emplace(name, &place);
    }
}

/// Part of a picture file without its colour; the weights are those of the eye.
std::optional<Image> greyPart(const std::string& file, Rect rect) {
    const std::optional<std::string> content = readRequired(file);
    const std::optional<Image> whole = content ? Image::decode(*content, file) : std::nullopt;
    if (!whole) return std::nullopt;
    // A rectangle that reaches past the picture is cut to it: from x = 90 with a width of 20, a
    // picture 100 wide gives a part 10 wide.
    const int left = std::clamp(int(rect.origin.x), 0, whole->width);
    const int top = std::clamp(int(rect.origin.y), 0, whole->height);
    Image part(std::min(int(rect.size.width), whole->width - left),
               std::min(int(rect.size.height), whole->height - top));
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            const Pixel pixel = whole->at(left + x, top + y);
            // The weights add up to 1000 and the 500 rounds to the nearest: pure red gives (299 *
            // 255 + 500) / 1000 = 76, and white stays 255.
            const auto light = uint8_t((299 * pixel.r + 587 * pixel.g + 114 * pixel.b + 500) / 1000);
            part.at(x, y) = {light, light, light, pixel.a};
        }
    }
    return part;
}

const FramePlace* findPlace(std::string_view name) {
    if (!cache().places.contains(name)) readSheetList();
    const auto found = cache().places.find(name);
    return found == cache().places.end() ? nullptr : found->second;
}

}  // namespace

SpriteFrame* findPicture(std::string_view name) {
    if (SpriteFrame* whole = lookUp(cache().wholePictures, name)) return whole;
    if (findPlace(name)) return findFrame(name);
    Texture* texture = loadTexture(name);
    if (!texture) return nullptr;
    return keep(cache().wholePictures, name, make<SpriteFrame>(texture, std::string(name)));
}

// One already loaded is not looked for again in storage.
bool hasPicture(std::string_view name) {
    // The name must pass staysInsideFolder before storage is asked about it.
    return cache().wholePictures.contains(name) || findPlace(name) ||
           (staysInsideFolder(name) && files().exists(name));
}

// A purged frame is made anew from its place, and frames of one sheet share the texture cached
// under its picture's name.
SpriteFrame* findFrame(std::string_view name) {
    if (SpriteFrame* frame = lookUp(cache().frames, name)) return frame;
    const FramePlace* place = findPlace(name);
    Texture* texture = place ? loadTexture(place->picture) : nullptr;
    if (!texture) return nullptr;
    return keep(cache().frames, name,
                make<SpriteFrame>(texture, place->rect, std::string(name), place->insets));
}

bool loadSheet(std::string_view file) {
    const Sheet* sheet = readSheet(file);
    if (!sheet) return false;
    for (const auto& [name, place] : *sheet) {
        // A name that now points to another place loses its cached frames, so the next request
        // makes them from the new sheet. Loading the same sheet twice changes nothing, and whoever
        // holds an old frame keeps it.
        if (std::exchange(cache().places[name], &place) != &place) {
            cache().frames.erase(name);
            cache().greyFrames.erase(name);
        }
    }
    return true;
}

SpriteFrame* findGreyPicture(const SpriteFrame& frame) {
    const std::string& name = frame.getName();
    std::string file;
    Rect rect;
    // Compares the object and not just the name, since a sheet loaded later may have given that
    // name to another frame. A cached frame has a place, so findPlace is not null here.
    if (lookUp(cache().frames, name) == &frame) {
        file = findPlace(name)->picture;
        rect = findPlace(name)->rect;
    } else if (lookUp(cache().wholePictures, name) == &frame) {
        file = name;
        rect = {{}, frame.getSize()};
    } else {
        return nullptr;
    }
    if (SpriteFrame* grey = lookUp(cache().greyFrames, name)) return grey;
    // The function runs later, so it copies the file name and the rectangle.
    const auto texture = make<Texture>(rect.size, [file, rect] { return greyPart(file, rect); });
    return keep(cache().greyFrames, name,
                make<SpriteFrame>(texture, Rect{{}, rect.size}, name, frame.getInsets()));
}

Texture* loadTexture(std::string_view file) {
    if (Texture* texture = lookUp(cache().textures, file)) return texture;
    const std::optional<std::string> bytes = files().read(file);
    // The set takes a name once, so a file that stays missing is logged a single time until
    // forgetPictures.
    if (!bytes && cache().missing.emplace(file).second) logError("{}: no such picture", file);
    // Only the size is worked out now. The bytes are dropped at the end of this call, and `decode`
    // reads the file again when the pixels are wanted.
    const std::optional<Size> size = bytes ? Image::measure(*bytes, file) : std::nullopt;
    if (!size) return nullptr;
    const auto decode = [name = std::string(file)] {
        const std::optional<std::string> content = readRequired(name);
        return content ? Image::decode(*content, name) : std::nullopt;
    };
    return keep(cache().textures, file, make<Texture>(*size, decode));
}

void purgeUnusedPictures() {
    // The kept frame holds the pictures and glyph pages that it drew; the next frame is drawn anew.
    renderer().releaseKeptFrame();
    // Frames go before textures: a cached frame holds its texture, which would otherwise still
    // look used.
    purge(cache().frames);
    purge(cache().wholePictures);
    purge(cache().greyFrames);
    purge(cache().textures);
    glyphAtlas().dropUnusedPages();
    renderer().dropSpareTargets();
#ifdef __GLIBC__
    // The allocator keeps what was freed for the next pictures; a purge is when they are least likely.
    malloc_trim(0);
#endif
}

void forgetPictures() {
    renderer().forgetKeptFrame();
    // This also empties the sheet list's flag and the set of logged names, so the list is read
    // again and missing files are reported again. Sheets and the pointers into them go together.
    cache() = {};
    glyphAtlas().clear();
}

}  // namespace engine
