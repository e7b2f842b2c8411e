// Draws layout files to pictures, to see many screens at a glance and to prove that all of them load.
#pragma once

#include <filesystem>
#include <string>

namespace desktop {

/// Puts a layout file, without any owner, in place of the running scene. False when it cannot be read.
bool showLayout(const std::string& file);

/// Takes the package's layouts whose path contains the pattern, in which `*` and `?` are wildcards.
/// False when none matches or any of them logs an error.
bool drawGallery(const std::filesystem::path& package, const std::string& pattern,
                 const std::filesystem::path& output);

}  // namespace desktop
