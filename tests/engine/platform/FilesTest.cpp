/*
 * Works on real folders and checks which file a name leads to, which names are refused and what a
 * write leaves on disk. Lookup puts the writable folder before the package, and within each of
 * them the search path before the folder itself. Unfinished writes are known by the form of their
 * names, and setting the writable folder clears them away.
 */
#include "engine/platform/Files.h"

#include "tests/support/engine/EngineTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using FilesTest = EngineTest;

TEST_F(FilesTest, DownloadsHideThePackageAndSearchPathsComeFirstInEach) {
    const desktop::TemporaryFolder package;
    files().setPackage(folderPackage(package.path()));
    files().addSearchPath("hd");
    EXPECT_EQ(files().read("a.txt"), std::nullopt);

    const fs::path writable = files().getWritableFolder();
    // From the weakest place to the strongest, so each new file hides those before it. The content
    // is the file's own path, and reading it tells which one was found.
    for (const fs::path& path :
         {package.path() / "a.txt", package.path() / "hd/a.txt", writable / "a.txt", writable / "hd/a.txt"}) {
        ASSERT_TRUE(replaceFile(path, path.string()));
        EXPECT_EQ(files().fullPath("a.txt"), path);
        EXPECT_EQ(files().read("a.txt"), path);
        EXPECT_EQ(files().read(path.string()), path);
    }
    EXPECT_FALSE(files().exists("hd")) << "a folder is no file";
}

TEST_F(FilesTest, ANameFromOutsideCannotLeaveItsFolder) {
    using namespace std::string_view_literals;
    // The views carry their length, so "a\0.png" is tested whole and not as "a".
    for (const auto name :
         {""sv, "/etc/passwd"sv, ".."sv, "../a"sv, "Res/../../a"sv, "Res/.."sv, "a\0.png"sv}) {
        EXPECT_FALSE(staysInsideFolder(name)) << name;
    }
    for (const auto name : {"a", "Res/图/a..b.png", "./a", "..a"})
        EXPECT_TRUE(staysInsideFolder(name)) << name;

    writeFile("secret", "");
    // "secret" now lies one level above the folder and does exist, so the name is what gets
    // refused.
    files().setWritableFolder(files().getWritableFolder() + "inner");
    EXPECT_FALSE(files().exists("../secret"));
}

TEST_F(FilesTest, ReplacingLeavesTheOldOrTheNewAndNothingBeside) {
    const fs::path file = writeFile("folder/file", "old");
    // Without the length, the string would end at the zero byte.
    const std::string bytes("new\0bytes", 9);
    EXPECT_TRUE(replaceFile(file, bytes, FileAccess::ownerOnly));
    EXPECT_EQ(readFile(file), bytes);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // Neither target can be written, and the listing below shows that the failed tries left no
    // extra file.
    EXPECT_FALSE(replaceFile(file.parent_path(), "over a folder"));
    EXPECT_FALSE(replaceFile(file / "below", "a file"));
    const fs::recursive_directory_iterator all(files().getWritableFolder());
    EXPECT_THAT(std::vector<fs::path>(begin(all), end(all)), testing::ElementsAre(file.parent_path(), file));
}

TEST_F(FilesTest, AStartRemovesOnlyWhatACutShortWriteLeft) {
    // These have a name, a dot, six letters or digits and ".writing". Some of the kept ones miss
    // by a little: five characters, a hyphen, nothing in front, or a folder of that form.
    const std::vector<std::string> left = {"settings.xml.a1B2c3.writing", "MsgCache/7/8.xb.000000.writing",
                                           "Res/deep/a.png.zZzZzZ.writing"};
    const std::vector<std::string> kept = {"settings.xml",         "a.bundle",          "Res/x.abc123",
                                           "b.a1B2c3.writing.old", "b.a1B2c.writing",   "b.a1B2c-3.writing",
                                           ".a1B2c3.writing",      "d.a1B2c3.writing/e"};
    for (const std::string& name : left) writeFile(name, "cut short");
    for (const std::string& name : kept) writeFile(name, "kept");
    // The same folder again, since setting it is what starts the removal.
    EXPECT_TRUE(files().setWritableFolder(files().getWritableFolder()));
    for (const std::string& name : left) EXPECT_FALSE(files().exists(name)) << name;
    for (const std::string& name : kept) EXPECT_EQ(files().read(name), "kept") << name;

    const fs::path replaced = files().getWritableFolder() + "f.txt";
    ASSERT_TRUE(replaceFile(replaced, "new"));
    EXPECT_EQ(removeUnfinishedWrites(files().getWritableFolder()), 0) << "a whole write leaves nothing";

    EXPECT_FALSE(files().setWritableFolder(""));
    EXPECT_EQ(files().getWritableFolder(), "") << "not the working folder";
}

}  // namespace
}  // namespace engine
