// Scrambles and unscrambles ".xb" files with the deployment's table mask. It deters a casual look; it is
// no encryption.
#pragma once

#include <filesystem>
#include <string>

struct Zan_Aescypt {
    static std::string encrypt_stream(std::string bytes);
    static std::string decrypt_stream(std::string bytes);

    /// One file into another; false when either cannot be opened.
    static bool encrypt_stream(const std::filesystem::path& input, const std::filesystem::path& output);
    static bool decrypt_stream(const std::filesystem::path& input, const std::filesystem::path& output);

    /// Replaces the file with the scrambled text. False also for an empty text.
    static bool encrypt_xmlstream2file(std::string text, const std::filesystem::path& path);
};
