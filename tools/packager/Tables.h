// Packages the XML tables: joins their parts, generates their repeated rows and scrambles them.
#pragma once

#include "tools/packager/OutputFolder.h"

namespace packager {

// One document: the first file's root holding the children of every root, `<for>` written out.
std::string joinTable(const std::vector<fs::path>& files);

std::string scramble(std::string bytes, uint8_t mask);
std::string unscramble(std::string bytes, uint8_t mask);

std::string escapeXml(std::string_view text);

void addTables(OutputFolder& package, const fs::path& assets, uint8_t mask);

}  // namespace packager
