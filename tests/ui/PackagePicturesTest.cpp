// The sample package holds every picture that its tables name, and those that the rules make of a table's
// values, so that no screen is left showing an earlier picture in place of a missing one.
#include <filesystem>

#include "Common/text/Format.h"
#include "Common/xml/Table.h"
#include "desktop/headless/Folders.h"
#include "engine/render/Pictures.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::IsEmpty;

/// The picture names in a value, which may list several.
std::vector<std::string> picturesIn(std::string_view value) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start < value.size()) {
        const size_t end = std::min(value.find_first_of(",;| ", start), value.size());
        const std::string_view part = value.substr(start, end - start);
        if (part.ends_with(".png")) names.emplace_back(part);
        start = end + 1;
    }
    return names;
}

void collectMissing(const Zan_XmlNode& node, const std::string& file, std::set<std::string>& missing) {
    for (const Zan_XmlAttribute& attribute : node.attributes) {
        for (const std::string& picture : picturesIn(attribute.value)) {
            if (!engine::hasPicture(picture)) missing.insert(file + ": " + picture);
        }
    }
    for (const Zan_XmlNode& child : node.children) collectMissing(child, file, missing);
}

class PackagePicturesTest : public GameTest {};

TEST_F(PackagePicturesTest, EveryPictureThatATableNamesIsInThePackage) {
    const std::filesystem::path root = desktop::builtPackage();
    std::set<std::string> missing;
    int tables = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "xml")) {
        const std::filesystem::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".xb" && path.extension() != ".xml")) continue;
        std::filesystem::path table = path.lexically_relative(root);
        table.replace_extension(".xml");
        collectMissing(readTable(table.string()), table.string(), missing);
        ++tables;
    }
    EXPECT_GT(tables, 50);
    EXPECT_THAT(missing, IsEmpty());
}

// Names that a rule makes of a value: the coin cat's critical factors, which the server rolls from 2 up.
TEST_F(PackagePicturesTest, EveryCriticalFactorHasItsDigit) {
    constexpr int highestFactor = 12;
    engine::loadSheet("number.plist");
    for (int factor = 2; factor <= highestFactor; ++factor)
        EXPECT_TRUE(engine::hasPicture(format("%d.png", factor))) << factor;
}

}  // namespace
