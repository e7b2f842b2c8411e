/*
 * Runs the built program as a process of its own and judges it by its exit code and by what it
 * prints. The gallery test also decodes a picture that the program wrote. Test and program meet in
 * the engine's writable folder, whose path is handed over on the command line.
 */
#include <regex>

#include "engine/platform/Files.h"
#include "tests/desktop/Shell.h"
#include "tests/support/engine/EngineTest.h"

namespace desktop {
namespace {

using testing::HasSubstr;
using ProgramTest = engine::EngineTest;

TEST_F(ProgramTest, NamesWhatIsWrongWithItsOptions) {
    // Refused options end with 2, and a run that fails later ends with 1. Nothing can be created
    // below /dev/null, as it is no folder, and the last row fails because larkvane() takes the
    // display away.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"--help", 0, "--gallery DIR"},
        {"--fast", 2, "--fast"},
        {"--size 640x", 2, "--size: \"640x\""},
        {"--size 0x99999", 2, "--size"},
        {"--assets /no/such/folder", 2, "/no/such/folder"},
        {"--only login", 2, "--gallery"},
        {"--headless --data-dir /dev/null/data", 1, "/dev/null/data"},
        {"", 1, "cannot open a window"},
    };
    for (const auto& [arguments, exitCode, text] : cases) {
        const Outcome outcome = larkvane(arguments);
        EXPECT_EQ(outcome.exitCode, exitCode) << arguments;
        EXPECT_THAT(outcome.output, HasSubstr(text));
    }
}

TEST_F(ProgramTest, PlayListsEveryOptionOfTheGame) {
    const std::filesystem::path play = buildFolder().parent_path().parent_path() / "play";
    const Outcome listed = shell("'" + play.string() + "' --help");
    EXPECT_EQ(listed.exitCode, 0) << listed.output;

    // The options are read out of the program's own help, so one added there fails this test until
    // play lists it too.
    const std::string options = larkvane("--help").output;
    const std::regex option("--[a-z-]+");
    for (auto found = std::sregex_iterator(options.begin(), options.end(), option);
         found != std::sregex_iterator(); ++found) {
        EXPECT_THAT(listed.output, HasSubstr(found->str()));
    }
}

TEST_F(ProgramTest, TheGalleryDrawsWhatItCanAndReportsTheRest) {
    writeFile("app/ccbfiles/theme.xml", "<theme/>");
    writeFile("app/ccbfiles/cells/red.ccbi", "<rect size='40' color='#ff0000'/>");
    // The label on the second line is never closed, hence the 2 in the expected message.
    writeFile("app/ccbfiles/broken.ccbi", "<node>\n<label></node>");
    const std::string folder = engine::files().getWritableFolder();
    const std::string gallery = fmt::format("--assets {0}app --gallery {0}out --size 200x300", folder);

    const Outcome all = larkvane(gallery);
    EXPECT_EQ(all.exitCode, 1);
    EXPECT_THAT(all.output, HasSubstr("broken.ccbi:2"));
    const auto picture =
        engine::Image::decode(engine::files().read("out/cells/red.png").value_or(""), "red.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), (engine::Size{200, 300}));
    EXPECT_EQ(picture->at(100, 150), (engine::Pixel{255, 0, 0, 255}));

    // The pattern passes over broken.ccbi, so the run succeeds; a pattern that matches no layout
    // is a failure.
    EXPECT_EQ(larkvane(gallery + " --only 'c*/red'").exitCode, 0);
    EXPECT_EQ(larkvane(gallery + " --only blue").exitCode, 1);
}

}  // namespace
}  // namespace desktop
