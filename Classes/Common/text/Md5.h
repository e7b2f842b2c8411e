// MD5 digests as 32 lowercase hexadecimal digits, for the login protocol and the resource updater.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

std::string GetMD5Code(std::string_view bytes);

/// Adds the file's byte count to `size`. None when the file cannot be read.
std::optional<std::string> GetFileMD5Code(const std::string& path, uint64_t& size);
