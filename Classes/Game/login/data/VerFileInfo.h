// A version file: the version of a set of resources, and the files that it is made of.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FileInfo {
    /// Relative to the writable folder, and to the resource URL.
    std::string name;
    int32_t size = 0;
    int32_t version = 0;
    /// The MD5 digest of the file's bytes, in hexadecimal. A download must match it and the size.
    std::string checkSum;

    auto operator<=>(const FileInfo&) const = default;
};

struct VerFileInfo {
    /// Versions compare as text: "10" is older than "9".
    std::string version;
    std::vector<FileInfo> files;

    /// From the writable folder, or else from the app package. None when it is missing or malformed.
    static std::optional<VerFileInfo> formatWithVerFile(std::string_view name);
    static std::optional<VerFileInfo> formatWithXML(std::string_view document);
};
