/*
 * Checks how description tables are read, whether the packaged tables are complete, and how
 * messages reach registered windows. The parsing test writes small tables of its own, while the
 * package tests read the real ones and look up the files, pictures and rows they need. The last
 * test uses a local data manager, so its registrations do not touch the shared one.
 */
#include "Common/audio/Zan_Audio.h"
#include "Common/description/Zan_GameInfo.h"
#include "Common/xml/Table.h"
#include "Game/player/data/Currency.h"
#include "Game/player/data/Zan_DataManager.h"
#include "engine/platform/Files.h"
#include "engine/render/Pictures.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::ElementsAre;
using DescriptionTest = GameTest;

TEST_F(DescriptionTest, TheFirstAttributeNamesTheFileOrTheEntry) {
    // The first attribute is the key whatever its name. The second entry is therefore listed under
    // "1", and "b.xml" is not found by its name.
    writeTable("xml/description/config.xml", "<c><f path='a.xml'/><f id='1' path='b.xml'/><f/></c>");
    writeTable("xml/description/b.xml", "<b><e id='1' 汉语='乙'/></b>");
    // Keys are cut to 16 bits, so 65537 becomes 1. The later entry with id 1 is a duplicate and is
    // ignored as a whole: its text does not win and its extra attribute is not merged.
    writeTable("xml/description/a.xml", R"(<a><e/><any code="65537" 汉语="甲" n=" -4x" yes="TrUe" one="1"/>
                                             <e id="1" 汉语="again" more="x"/></a>)");
    // Dropping the instance after writing makes the lookups below read the new tables.
    Zan_DescriptionCommonTable::destroyInstance();

    EXPECT_EQ(Zan_GameInfo::GetDescription("a.xml", 1), "甲");
    EXPECT_EQ(Zan_GameInfo::GetDescription("a.xml", 0), "");
    EXPECT_EQ(Zan_GameInfo::GetDescription("b.xml", 1), "");
    const DescriptionCommonUnit& unit = *Zan_GameInfo::GetConfigCommon("a.xml", 1);
    // The key attribute is not kept among the values. Numbers skip leading blanks and stop at the
    // first other character, so " -4x" gives -4. Only the word true in any case counts as true, so
    // "1" does not.
    EXPECT_FALSE(unit.contains("code"));
    EXPECT_EQ(unit.queryValue("n").toInt(), -4);
    EXPECT_EQ(unit.queryValue("more").toString(), "");
    EXPECT_TRUE(unit.queryValue("yes").toBoolean());
    EXPECT_FALSE(unit.queryValue("one").toBoolean());
}

TEST_F(DescriptionTest, ThePackageHasEverySoundAndIconThatItNames) {
    std::vector<std::string> files{"xml/role_sound.xml"};
    for (const Zan_XmlNode& listed : readTable("xml/description/config.xml").children) {
        files.push_back("xml/description/" + listed.queryAttributeByName("path"));
    }
    for (const std::string& file : files) {
        for (const Zan_XmlNode& entry : readTable(file).children) {
            // An entry without the attribute is fine; one that names a file has to have it in the
            // package.
            if (const auto* sound = entry.findAttribute("filepath")) {
                EXPECT_TRUE(engine::files().exists(sound->value)) << file << ": " << sound->value;
            }
            if (const auto* icon = entry.findAttribute("Icon")) {
                EXPECT_TRUE(engine::hasPicture(icon->value)) << file << ": " << icon->value;
            }
        }
    }
}

// A missing row shows as a blank text, a blank icon or silence, and nothing says so.
TEST_F(DescriptionTest, ThePackageHasARowForEveryEntryThatTheCodeNames) {
    using enum GameText;
    // These lists are written by hand, so a new enumerator is checked only once it is added here.
    for (const GameText text :
         {waiting, cancel, boxTitle, today, daysAgo, recipientPlaceholder, contentPlaceholder, ok, noLimit}) {
        EXPECT_NE(Zan_GameInfo::GetDescription(text), "") << static_cast<int>(text);
    }
    // Music and sounds share one table, keyed by the enumerator's number.
    for (const Music music :
         {Music::main, Music::battle, Music::victory, Music::defeat, Music::login, Music::bossBattle}) {
        EXPECT_NE(
            Zan_GameInfo::GetConfigValue("background_music.xml", static_cast<uint16_t>(music), "filepath"),
            "")
            << static_cast<int>(music);
    }
    for (const Sound sound : {Sound::click, Sound::reward, Sound::gerLevelUp, Sound::gerRankUp,
                              Sound::equipLevelUp, Sound::equipRankUp, Sound::compose, Sound::achievement}) {
        EXPECT_NE(
            Zan_GameInfo::GetConfigValue("background_music.xml", static_cast<uint16_t>(sound), "filepath"),
            "")
            << static_cast<int>(sound);
    }
    for (const Currency currency : {Currency::diamonds, Currency::coins, Currency::reputation,
                                    Currency::diamondsSpent, Currency::unionCoins, Currency::resolveCoins,
                                    Currency::honor, Currency::pvpPoints, Currency::eggPoints}) {
        for (const std::string_view key : {"Name", "Icon"}) {
            EXPECT_NE(Zan_GameInfo::GetConfigValue("currency.xml", static_cast<uint16_t>(currency), key), "")
                << static_cast<int>(currency) << key;
        }
    }
}

// Being tracked lets the manager notice that a window has been destroyed without unregistering.
struct Window final : engine::Tracked, LocalMessageReceiver {
    explicit Window(std::function<void(int)> handler) : handler(std::move(handler)) {}
    void onMessage(int message, engine::Object*) override { handler(message); }
    std::function<void(int)> handler;
};

TEST(DataManager, DeliversByNameUntilAWindowUnregisters) {
    Zan_DataManager manager;
    std::vector<std::string> seen;
    Window first([&](int message) {
        seen.push_back(fmt::format("a{}", message));
        if (message != 2) return;
        // The handler removes its own entry while a delivery is running and then starts another
        // one. The outer delivery must end there: "c" receives 3 but never 2.
        manager.UnRegisterUi("a");
        manager.callUi(3);
    });
    Window last([&](int message) { seen.push_back(fmt::format("c{}", message)); });
    manager.RegisterUi("c", &first);
    // A second registration under the same name replaces the first, so "c" now reaches only the
    // last window.
    manager.RegisterUi("c", &last);
    manager.RegisterUi("a", &first);
    // The temporary window is destroyed at the end of this statement, so its entry outlives it and
    // must be skipped.
    manager.RegisterUi("b", std::make_unique<Window>([](int) { FAIL() << "this window is gone"; }).get());

    manager.callUi(1);
    manager.callUi(2);
    // Delivery follows the order of names, not of registration: "a" comes before "c" although it
    // was registered later.
    EXPECT_THAT(seen, ElementsAre("a1", "c1", "a2", "c3"));
    EXPECT_EQ(manager.getUi("b"), nullptr);
    EXPECT_EQ(manager.getUi("c"), &last);
}

}  // namespace
