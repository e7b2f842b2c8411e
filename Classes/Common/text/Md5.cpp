#include "Common/text/Md5.h"

#include <md5.h>

std::string GetMD5Code(std::string_view bytes) {
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digits);
}

std::optional<std::string> GetFileMD5Code(const std::string& path, uint64_t& size) {
    std::error_code error;
    const uint64_t fileSize = std::filesystem::file_size(path, error);
    char digits[MD5_DIGEST_STRING_LENGTH];
    if (error || !MD5File(path.c_str(), digits)) return std::nullopt;
    size += fileSize;
    return digits;
}
