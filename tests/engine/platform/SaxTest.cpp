#include "engine/platform/Sax.h"

#include "tests/support/engine/EngineTest.h"

namespace engine {
namespace {

using SaxTest = EngineTest;

struct Recorder : SaxHandler {
    void startElement(const SaxElement& element) override {
        events += fmt::format("[{}@{}", element.name, element.line);
        for (const auto& [name, value] : element.attributes) events += fmt::format(" {}={}", name, value);
        events += ']';
    }
    void endElement(std::string_view name) override { events += fmt::format("[/{}]", name); }
    // Added without a mark, so it does not matter into how many pieces the parser splits the text.
    void text(std::string_view piece) override { events += piece; }

    std::string events;
};

TEST_F(SaxTest, ReportsElementsLinesAndUnescapedText) {
    Recorder recorder;
    // parseXml() returns an error or nothing, so false means success. The byte order mark is
    // skipped.
    EXPECT_FALSE(
        parseXml("\xEF\xBB\xBF<a x='1&amp;&#20108;' y=''>\n<b/>云&lt;<![CDATA[<&>]]></a>", recorder));
    EXPECT_EQ(recorder.events, "[a@1 x=1&二 y=]\n[b@2][/b]云<<&>[/a]");
}

TEST_F(SaxTest, RefusesBrokenAndHostileDocumentsWithTheLine) {
    const std::string secret = writeFile("secret", "SECRET");
    const std::string dtd = writeFile("outer.dtd", "<!ENTITY e 'SECRET'>");
    std::string deep;
    for (int i = 0; i < 100'000; ++i) deep += "<a>";
    const std::pair<std::string, int> cases[] = {
        {"", 1},
        {"<a>\n<b>\n</a>", 3},
        {"<a>\n\xFF</a>", 2},
        {"<a>&unknown;</a>", 1},
        {deep, 1},
        {"<!DOCTYPE a [\n<!ENTITY e SYSTEM 'file://" + secret + "'>]><a>&e;</a>", 2},
        {"<!DOCTYPE a [<!ENTITY e 'SECRET'><!ENTITY f '&e;&e;'>]><a x='&f;'/>", 1},
        {"<!DOCTYPE a SYSTEM '" + dtd + "'><a>&e;", 1},
    };
    for (const auto& [document, line] : cases) {
        SCOPED_TRACE(document.substr(0, 60));
        Recorder recorder;
        const auto error = parseXml(document, recorder);
        ASSERT_TRUE(error);
        EXPECT_THAT(error->describe("a.xml"), testing::StartsWith(fmt::format("a.xml:{}: ", line)));
        // Events seen before the error count too, so the entity's content must not have been
        // reported even in part of a document.
        EXPECT_EQ(recorder.events.find("SECRET"), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
