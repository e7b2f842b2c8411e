/*
 * Turns PNG bytes into pixels and pixels into PNG bytes through libpng's simplified interface. A
 * reader object takes in the header as it is built and refuses broken or oversized files there, so
 * its later steps test one flag. Measuring stops at the header, while decoding goes on to the
 * pixels. A failed read is logged under the caller's name and gives an empty optional.
 */
#include "engine/render/Image.h"

#include <png.h>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

/// A PNG file whose header has been read.
class PngReader {
public:
    PngReader(std::string_view bytes, std::string_view name) : name_(name) {
        if (!png_image_begin_read_from_memory(&png_, bytes.data(), bytes.size())) {
            fail(png_.message);
        } else if (png_.width > Image::maxSide || png_.height > Image::maxSide) {
            // This comes before the pixels get memory: a side of 4096 passes, one of 4097 does
            // not.
            fail("it is too large");
        }
    }
    PngReader(const PngReader&) = delete;
    ~PngReader() { png_image_free(&png_); }

    std::optional<Size> size() const {
        if (failed_) return {};
        return Size{float(png_.width), float(png_.height)};
    }

    std::optional<Image> read() {
        if (failed_) return {};
        Image image(int(png_.width), int(png_.height));
        // Set once the header is read, since that fills in the file's own format; libpng then
        // converts to the four bytes of a Pixel.
        png_.format = PNG_FORMAT_RGBA;
        if (png_image_finish_read(&png_, nullptr, image.pixels.data(), 0, nullptr)) return image;
        fail(png_.message);
        return {};
    }

private:
    void fail(std::string_view reason) {
        failed_ = true;
        logError("{}: cannot read the picture: {}", name_, reason);
    }

    png_image png_{.version = PNG_IMAGE_VERSION};
    // A view, so the caller's string must outlive the reader.
    std::string_view name_;
    bool failed_ = false;
};

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes, std::string_view name) {
    return PngReader(bytes, name).read();
}

std::optional<Size> Image::measure(std::string_view bytes, std::string_view name) {
    const std::optional<Size> size = PngReader(bytes, name).size();
    // The usual damage is a download cut short, which shows without decoding.
    if (size && bytes.rfind("IEND") == std::string_view::npos) {
        logError("{}: cannot read the picture: it is cut short", name);
        return {};
    }
    return size;
}

std::string Image::encodePng() const {
    if (pixels.empty()) return {};
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(width),
                  .height = png_uint_32(height),
                  .format = PNG_FORMAT_RGBA};
    // An upper bound; the write puts the true length here, and the string is cut to it.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(length, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &length, 0, pixels.data(), 0, nullptr)) return {};
    bytes.resize(length);
    return bytes;
}

bool Image::savePng(const std::string& path) const {
    const std::string bytes = encodePng();
    return !bytes.empty() && replaceFile(path, bytes);
}

}  // namespace engine
