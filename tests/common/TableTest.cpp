/*
 * Covers the way from a table file to rows: finding the plain or scrambled file, parsing it into
 * nodes, selecting nodes by a path and reading their attributes into a struct. Damaged input is
 * expected to give a logged error and whatever could be read, not a failure. Errors that a step is
 * meant to log are announced with expectError beforehand. The parsing of numbers and the manager's
 * cache of loaded files are checked as well.
 */
#include "Common/xml/Table.h"

#include "Common/Deployment.h"
#include "Common/xml/Zan_Aescypt.h"
#include "Common/xml/Zan_XmlManager.h"
#include "Common/xml/Zan_XmlReader.h"
#include "engine/platform/Files.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::Field;

// The -1 stays in place when a node has no id, which tells a missing attribute from a real 0.
struct Row {
    int id = -1;
    std::string name;
    void init(const Zan_XmlNode& node) { node.read("id", id).read("name", name); }
};

auto hasId(int id) {
    return Field(&Row::id, id);
}

using TableTest = GameTest;

TEST_F(TableTest, TheScrambledTwinComesBeforeThePlainFile) {
    writeFile("xml/a.b.xml", "<rows><row id='1'/></rows>");
    EXPECT_THAT(readRows<Row>("xml/a.b.xml", "rows|row"), ElementsAre(hasId(1)));

    // Only the last extension is exchanged, so the twin of a.b.xml is a.b.xb. The caller goes on
    // asking for the xml name.
    writeFile("xml/a.b.xb", Zan_Aescypt::encrypt_stream("<rows><row id='2'/></rows>"));
    EXPECT_THAT(readRows<Row>("xml/a.b.xml", "rows|row"), ElementsAre(hasId(2)));
}

TEST_F(TableTest, ScramblingMasksEachByteAndSwapsItsHalves) {
    // With the mask 0x0F, 0x12 becomes 0x1D and, with its halves swapped, 0xD1; 0xA0 becomes 0xAF
    // and then 0xFA. The mask is shared by the whole program, so the usual one is put back before
    // the files are written.
    const uint8_t usual = std::exchange(deployment().tableMask, 0x0F);
    EXPECT_EQ(Zan_Aescypt::encrypt_stream("\x12\x12\xA0"), "\xD1\xD1\xFA");
    deployment().tableMask = usual;

    // All 256 values, the zero byte among them, must survive the way to a file and back.
    std::string everyByte(256, 0);
    std::iota(everyByte.begin(), everyByte.end(), uint8_t{0});
    const std::string plain = writeFile("plain", everyByte);
    ASSERT_TRUE(Zan_Aescypt::encrypt_stream(plain, plain + ".xb"));
    ASSERT_TRUE(Zan_Aescypt::decrypt_stream(plain + ".xb", plain + ".back"));
    EXPECT_EQ(engine::readFile(plain + ".back"), everyByte);
    EXPECT_FALSE(Zan_Aescypt::decrypt_stream(plain + ".none", plain));
    EXPECT_FALSE(Zan_Aescypt::encrypt_xmlstream2file("", plain));
}

TEST_F(TableTest, PathsPassOverTextCommentsAndOtherElements) {
    writeFile("t.xml", R"(<rows> <row id="1" name="甲&amp;乙">note</row> <!-- c --> <other id="2"/>
                          <row id="3"><row id="4"/></row> <row id="1" name="again"/> </rows>)");
    const auto rows = readRows<Row>("t.xml", "rows|row");
    // The row with id 4 lies one level deeper and is left out, and both rows with id 1 are kept.
    EXPECT_THAT(rows, ElementsAre(hasId(1), hasId(3), hasId(1)));
    // Of two rows with the same key the index keeps the first, so the name is not "again".
    EXPECT_EQ(indexBy(&Row::id, rows).at(1).name, "甲&乙");
    // A star stands for any element on its level, so this path goes through rows and row 3 to row
    // 4.
    EXPECT_THAT(readRows<Row>("t.xml", "*|*|row"), ElementsAre(hasId(4)));
    EXPECT_TRUE(readRows<Row>("t.xml", "other|row").empty());
    EXPECT_EQ(Zan_XmlFile::readNodesFromFile("t.xml", "rows|row")->text, "note");

    // The node returned is the top element itself, so its children are looked up directly.
    // readFromString gives the level above, where the top element must be named first.
    const Zan_XmlNode root = readTable("t.xml");
    EXPECT_EQ(root.text, "");
    EXPECT_EQ(root["other"].get<int>("id"), 2);
    EXPECT_EQ(root["other"].queryAttributeByName("absent"), "");
    expectError("no xmlnode named absent");
    // An unknown child gives the node itself, so chained lookups never meet a null, but attributes
    // read from the result are those of the parent.
    EXPECT_EQ(&root["absent"], &root);
}

TEST_F(TableTest, ABadFileIsLoggedByNameAndGivesWhatCanBeRead) {
    expectError("[read xml failed:missing.xml]");
    EXPECT_TRUE(readTable("missing.xml").children.empty());

    writeFile("junk.xml", "\xFF\x01 junk");
    expectError("junk.xml");
    EXPECT_TRUE(readRows<Row>("junk.xml", "*|*").empty());

    writeFile("broken.xml", "<rows><row id='1'/> a & b <row id='2'/><row id='3'");
    expectError("broken.xml:1");
    const auto rows = readRows<Row>("broken.xml", "rows|row");
    // Whether the unfinished third row is returned is left open. The check has to stop the test
    // here, because the next line reads the second row.
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1].id, 2);
}

TEST_F(TableTest, AnyDamageToADocumentIsSurvived) {
    const std::string document =
        "<?xml version='1.0'?><a x='&lt;'><b y='中'>t<![CDATA[c]]></b><!--d--><b/></a>";
    // The document is cut at every length, and each of its bytes is replaced in turn by seven
    // awkward ones. The results are ignored: the parser only has to come back.
    for (size_t at = 0; at < document.size(); ++at) {
        Zan_XmlReader::readFromString(document.substr(0, at));
        for (const char byte : {'<', '>', '/', '&', '\'', '\0', '\xFF'}) {
            Zan_XmlReader::readFromString(std::string(document).replace(at, 1, 1, byte));
        }
    }
    // Text and CDATA of one element are joined, and of the two b elements the first is found.
    EXPECT_EQ(Zan_XmlReader::readFromString(document)["a"]["b"].text, "tc");
}

TEST_F(TableTest, AttributesInOrderMayBeMissingButNotSwapped) {
    const std::pair<const char*, std::array<int, 3>> cases[] = {
        {"a='1' b='2' c='3'", {1, 2, 3}},   {"a='1' c='3'", {1, -1, 3}}, {"b='2' a='1' c='3'", {-1, 2, -1}},
        {"a='1' x='9' b='2'", {1, -1, -1}}, {"", {-1, -1, -1}},
    };
    for (const auto& [attributes, expected] : cases) {
        std::array read{-1, -1, -1};
        const Zan_XmlNode document = Zan_XmlReader::readFromString(fmt::format("<row {}/>", attributes));
        // Each read looks only at the next unread attribute and moves on only if the name fits.
        // For "b a c", a does not fit b and stays -1, b is read as 2, and c then meets a and stays
        // -1.
        document["row"].inOrder().read("a", read[0]).read("b", read[1]).read("c", read[2]);
        EXPECT_EQ(read, expected) << attributes;
    }
}

TEST_F(TableTest, NumbersAreReadAsFarAsTheyGo) {
    // One sign is accepted, reading stops at the first character that is no digit, and a number
    // that is too large ends at the limit.
    const std::pair<const char*, int64_t> cases[] = {
        {" +12x", 12}, {"-7.9", -7}, {"", 0}, {"x1", 0}, {"+-3", 0}, {"99999999999999999999", INT64_MAX},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parseInteger(text), expected) << text;
    // A narrower type keeps the low bits and is not clamped: 258 - 256 = 2.
    EXPECT_EQ(parseValue<uint8_t>("258"), 2);
    EXPECT_EQ(parseReal(" 1.5%"), 1.5);
    EXPECT_EQ(parseReal("nan"), 0);
}

TEST_F(TableTest, TheManagerReadsAFileOnceUntilItIsRemoved) {
    auto* manager = Zan_XmlManager::getInstance();
    writeFile("t.xml", "<first/>");
    const Zan_XmlFile* file = manager->loadXml("t.xml");
    writeFile("t.xml", "<second/>");
    // The file has changed on disk, but the same object comes back with the old content until
    // removeXml is called.
    EXPECT_EQ(manager->loadXml("t.xml"), file);
    EXPECT_TRUE(file->findChild("first"));

    manager->removeXml("t.xml");
    EXPECT_TRUE(manager->loadXml("t.xml")->findChild("second"));
    expectError("none.xml");
    EXPECT_EQ(manager->loadXml("none.xml"), nullptr);
}

}  // namespace
