/*
 * Checks that settings come back from their file exactly, are saved in batches, and survive a
 * failed write or a damaged file. The tests share the path in `file`; calling open() on it again
 * plays the part of a restart, so what is read afterwards has to come from disk. Time passes
 * through the director's frames, which is how a delayed save comes due without real waiting.
 */
#include "engine/platform/Settings.h"

#include <sys/resource.h>

#include <csignal>

#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "tests/support/engine/EngineTest.h"

namespace engine {
namespace {

class SettingsTest : public EngineTest {
protected:
    const std::string file = files().getWritableFolder() + std::string(Settings::fileName);
};

TEST_F(SettingsTest, EveryTypeAndAnyBytesSurviveARestart) {
    // Empty text, markup and whitespace, a percent sequence that looks like an escape, raw bytes
    // that are not UTF-8, and U+FFFF, which XML forbids. The explicit length 4 keeps the NUL from
    // ending the third-to-last kind of text early.
    const std::vector<std::string> texts{"", " 云雀 <&\">\n\t", "100%41%", std::string("\0\x01\xFF\xE4", 4),
                                         "\uFFFF"};
    for (const std::string& text : texts) settings().setString("key" + text, text);
    settings().setBool("off", false);
    settings().setInt("low", INT32_MIN);
    settings().setFloat("third", 1.f / 3);
    settings().setInt("gone", 1);
    settings().remove("gone");

    settings().open(file);
    for (const std::string& text : texts) EXPECT_EQ(settings().getString("key" + text, "absent"), text);
    EXPECT_FALSE(settings().getBool("off", true));
    EXPECT_EQ(settings().getInt("low"), INT32_MIN);
    EXPECT_EQ(settings().getFloat("third"), 1.f / 3);
    EXPECT_EQ(settings().getInt("gone", 7), 7);
    // A value read as another type gives the fallback: one third is no integer, so 7 comes back
    // rather than 0.
    EXPECT_EQ(settings().getInt("third", 7), 7);
    EXPECT_TRUE(settings().getBool("low", true));
}

TEST_F(SettingsTest, ChangesAreWrittenTogetherAfterAWhileOrAtOnceWhenFlushed) {
    settings().open(file);
    const auto stored = [&] { return readFile(file).value_or(""); };
    const auto holds = [&](std::string_view key) { return stored().find(key) != std::string::npos; };

    settings().setInt("a", 1);
    director().runFrame(Settings::saveDelaySeconds - 0.5f);
    settings().setInt("b", 2);
    EXPECT_FALSE(holds("\"a\"")) << "written at once";
    // The delay counts from the first change. "b" is half a second old here, yet is written along
    // with "a".
    director().runFrame(0.5f);
    EXPECT_TRUE(holds("\"a\"") && holds("\"b\""));

    const std::string before = stored();
    for (int i = 0; i < 1000; ++i) settings().setInt("c", i);
    director().runFrame(Settings::saveDelaySeconds - 0.5f);
    EXPECT_EQ(stored(), before);
    settings().remove("a");
    settings().flush();
    EXPECT_TRUE(holds("value=\"999\"") && !holds("\"a\""));

    const std::string flushed = stored();
    director().runFrame(Settings::saveDelaySeconds);
    EXPECT_EQ(stored(), flushed);
}

// The device's doing, not the code's: a warning, and no error.
TEST_F(SettingsTest, AFullDiskKeepsTheOldFileUntilTheNextWrite) {
    settings().open(file);
    settings().setString("kept", "old");
    settings().flush();
    const std::string before = readFile(file).value_or("");

    rlimit room{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &room), 0);
    // Lowers just the soft limit, to ten bytes above the old size, so the 1000 characters cannot
    // fit. The hard limit stays, or the old value could not be restored.
    const rlimit full{before.size() + 10, room.rlim_max};
    // Going over the limit raises SIGXFSZ, which kills the process by default; ignored, it lets
    // the write fail with an error instead.
    const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    settings().setString("new", std::string(1000, 'a'));
    settings().flush();
    setrlimit(RLIMIT_FSIZE, &room);
    std::signal(SIGXFSZ, ignored);

    EXPECT_TRUE(warned("cannot write the settings file"));
    EXPECT_EQ(readFile(file), before);
    settings().setString("later", "b");
    // The failed save has lost nothing in memory: this one writes "new" together with "later".
    director().runFrame(Settings::saveDelaySeconds);
    settings().open(file);
    EXPECT_EQ(settings().getString("new"), std::string(1000, 'a'));
    EXPECT_EQ(settings().getString("later"), "b");
}

TEST_F(SettingsTest, ACorruptFileIsReportedAndSetAside) {
    const std::string cutShort = "<settings>\n<setting key='a' value='1'/>\n<sett";
    writeFile(Settings::fileName, cutShort);
    expectError(file + ":3");
    settings().open(file);
    EXPECT_FALSE(settings().contains("a"));

    settings().setInt("b", 2);
    settings().open(file);
    EXPECT_EQ(settings().getInt("b"), 2);
    EXPECT_EQ(readFile(file + ".corrupt"), cutShort);
}

}  // namespace
}  // namespace engine
