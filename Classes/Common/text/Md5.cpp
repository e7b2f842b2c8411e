/*
 * Digests a text in one call, or a file in pieces so that its size does not matter for memory.
 */
#include "Common/text/Md5.h"

#include <md5.h>

#include <array>
#include <cstdio>
#include <memory>

std::string GetMD5Code(std::string_view bytes) {
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digits);
}

std::optional<std::string> GetFileMD5Code(const std::string& path, uint64_t& size) {
    constexpr size_t pieceBytes = 1024;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return std::nullopt;
    MD5_CTX digest;
    MD5Init(&digest);
    // The count is what was read, not what the folder said before.
    uint64_t read = 0;
    std::array<uint8_t, pieceBytes> piece;
    while (const size_t count = std::fread(piece.data(), 1, piece.size(), file.get())) {
        MD5Update(&digest, piece.data(), count);
        read += count;
    }
    // fread answers 0 both at the end and on an error. Only this check keeps a half-read file from
    // passing as whole, and it comes before `size` is touched.
    if (std::ferror(file.get())) return std::nullopt;
    size += read;
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5End(&digest, digits);
}
