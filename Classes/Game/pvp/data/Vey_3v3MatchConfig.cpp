/*
 * Reads the table of ranking decorations into three lists, each with the name of its picture sheet
 * and its entries by number. Loading the table only fills in the names; the pictures of a list
 * come in when its sheet is asked for.
 */
#include "Game/pvp/data/Vey_3v3MatchConfig.h"

#include "Common/Engine.h"
#include "Common/xml/Table.h"
#include "Common/xml/Zan_XmlFile.h"
#include "engine/render/Pictures.h"

void Vey_Data3v3File::init(const Zan_XmlNode& node) {
    num = node.get<uint32_t>("Number");
    fileName = node.queryAttributeByName("File");
}

Vey_3v3MatchConfig Vey_3v3MatchConfig::load() {
    Vey_3v3MatchConfig config;
    if (!config.init("xml/3v3Match.xml")) logError("[error]:init 3v3Match config failed");
    return config;
}

bool Vey_3v3MatchConfig::init(std::string_view file) {
    const auto root = Zan_XmlFile::readNodesFromFile(file, "Match3v3");
    // Leaves before any list is read, so all three stay as they were.
    if (!root) return false;
    pileums_.read(*root, "Pileumrecourse", "Pileums|Pileum");
    backgrounds_.read(*root, "Backgroundrecourse", "Backgrounds|Background");
    orders_.read(*root, "Ordersrecourse", "Orders|Order");
    return true;
}

void Vey_3v3MatchConfig::Decorations::read(const Zan_XmlNode& root, std::string_view sheetAttribute,
                                           std::string_view path) {
    sheet = root.queryAttributeByName(sheetAttribute);
    auto rows = root.rows<Vey_Data3v3File>(path);
    // Without rows the entries keep what they held before.
    if (!rows.empty()) entries = indexBy(&Vey_Data3v3File::num, std::move(rows));
}

void Vey_3v3MatchConfig::Decorations::loadSheet() const {
    // A list without a sheet name has nothing to load.
    if (!sheet.empty()) engine::loadSheet(sheet);
}
