/*
 * Checks the text that broadcasts turn into, and how the header layer queues and shows them.
 * Messages are written as hex, decoded as their own type and passed through lineOf, and spelled
 * flattens the runs into one string that can be compared. The fixture writes the template table in
 * its constructor, before a test body decodes a message that names template 1 or 2.
 */
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/view/Zan_LayerWarningHeader.h"
#include "tests/support/game/GameTest.h"

namespace {

constexpr uint16_t sword = 10101;

/// The runs with bars between them; a highlighted one is starred, and one in its quality's colour has a "#".
std::string spelled(const Zan_HeadMessage& line) {
    std::string text;
    for (const HeadRun& run : line) {
        // A bar goes in once some text is there, so an empty run in the middle shows as two bars
        // in a row and a leading one leaves no trace.
        text += (text.empty() ? "" : "|") + run.text;
        // Quality is asked first, so a run that has one gets "#" even in the highlight colour.
        text += run.quality ? "#" : run.color == broadcastHighlight ? "*" : "";
    }
    return text;
}

class Broadcasts : public GameTest {
protected:
    Broadcasts() {
        writeTable("xml/head_notice_message.xml",
                   "<messages><message><mesid>1</mesid><messtr>a[r]b[q][s]c</messtr></message>"
                   "<message><mesid>2</mesid><messtr>a[</messtr></message></messages>");
    }

    template <class Message>
    static std::string lineFrom(std::string_view hex) {
        return spelled(lineOf(decoded<Message>(bytesOf(hex))));
    }

    static std::string swordName() { return ItemManager::getInstance()->getItemTempleteByID(sword)->name; }
};

TEST_F(Broadcasts, FillATemplatesMarkersWithTypedValues) {
    // The template's id and the number of values come first. In the second row F5 00 reads 否, F2
    // 0100 is 256 and the eight FF bytes are -1; with that the three markers are used up, so the
    // fourth value, F1 07, is dropped. In the fourth row 2775 is 10101, the sword.
    const std::pair<std::string, std::string> cases[] = {
        {"0001 0001 F6 0001 78", "a|x*|b|c"},
        {"0001 0004 F5 00 F2 0100 F4 FFFFFFFFFFFFFFFF F1 07", "a|否*|b|256|-1|c"},
        {"0001 0002 0102 F3 00010000", "a|65536*|b|c"},
        {"0001 0002 2978 2775 0001 0A 0001 2978 2775 0001 0F 0001",
         "a|[完美] " + swordName() + "*|b|[完美] " + swordName() + " +5#|c"},
        {"0002 0001 F1 07", "a|7"},
        {"0003 0000", ""},
    };
    for (const auto& [hex, line] : cases) EXPECT_EQ(lineFrom<BroadcastTemplate>(hex), line) << hex;
}

TEST_F(Broadcasts, Congratulate) {
    const Zan_GerManager& monsters = *Zan_GerManager::getInstance();
    const uint16_t monster = monsters.getGerTempleteMap().begin()->first;
    const std::string name = monsters.getGerRealName(monster, 2);
    const std::string view = fmt::format("0002 0009 {:04x}", monster);
    EXPECT_EQ(lineFrom<BroadcastEvolved>("0001 78" + view),
              "恭喜|x*|,将自己的一只精灵成功进化,获得|" + name + "#");
    EXPECT_EQ(lineFrom<BroadcastTemplate>("0001 0001 28B2" + view), "a|" + name + "*|b|c");
    EXPECT_EQ(lineFrom<BroadcastRefined>("0001 78 2775 0009 03"),
              "恭喜|x*|,成功精炼出|" + swordName() + " +3#");
    EXPECT_EQ(lineFrom<BroadcastItemFound>("0001 78 00002775 02 FFFF FFFF"),
              "恭喜 |x*|，在冒险||中幸运的获得了|" + swordName() + " * 2#");
    // An item id that finds no item empties the whole line; no half sentence is shown.
    EXPECT_EQ(lineFrom<BroadcastItemFound>("0001 78 0000FFFF 02 0001 0001"), "");
}

TEST_F(Broadcasts, QueueUpToALimitAndPassOverThoseWithoutALine) {
    const Zan_LayerWarningHeader* header = scene()->addChild(make<Zan_LayerWarningHeader>());
    receive(BroadcastReward{"x", 1, 2});
    receive(BroadcastNotice{3});
    for (int number = 1; number <= 52; ++number) receive(BroadcastText{std::to_string(number)});
    // 54 messages came in. The reward and the notice come to no line and take no place, and 51 of
    // the 52 texts are counted.
    EXPECT_EQ(header->queuedCount(), 51u);
    runSeconds(10);
    EXPECT_EQ(textIn(header), "1");
    runSeconds(1);
    EXPECT_EQ(textIn(header), "2");
}

TEST_F(Broadcasts, AHeaderClearsTheSharedPointerOnlyIfItIsItsOwn) {
    auto first = make<Zan_LayerWarningHeader>();
    auto second = make<Zan_LayerWarningHeader>();
    // Drops the last reference, so the older header ends while the shared pointer already names
    // the younger one.
    first = nullptr;
    EXPECT_EQ(Zan_LayerWarningHeader::getSharedLayerWarningHeader(), second.get());
    second = nullptr;
    EXPECT_EQ(Zan_LayerWarningHeader::getSharedLayerWarningHeader(), nullptr);
}

}  // namespace
