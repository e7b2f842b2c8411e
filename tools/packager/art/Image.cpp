/*
 * Turns painted pixels into PNG data in memory: toBytes makes 8-bit RGBA rows and encodePng
 * compresses such bytes through libpng.
 */
#include "tools/packager/art/Image.h"

#include <png.h>

#include <stdexcept>

namespace packager {

std::string toBytes(const Image& image) {
    std::string bytes(image.cells.size() * bytesPerPixel, '\0');
    char* out = bytes.data();
    for (const Colour& pixel : image.cells) {
        // Nearly clear pixels become black rather than being divided by almost nothing. Red 0.25
        // at alpha 0.5 straightens to 0.5 and is stored as 128.
        const float straighten = pixel.a > 0.001f ? 1 / pixel.a : 0;
        for (const float channel :
             {pixel.r * straighten, pixel.g * straighten, pixel.b * straighten, pixel.a}) {
            *out++ = static_cast<char>(static_cast<int>(saturate(channel) * 255 + 0.5f));
        }
    }
    return bytes;
}

std::string encodePng(const std::string& bytes, int width, int height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, bytes.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    // By now `size` holds the real length, no longer the worst case.
    png.resize(size);
    return png;
}

}  // namespace packager
