/*
 * Checks how the game brings its resource files up to date and what the start screens say
 * meanwhile. The fixture points the deployment at a local server, which answers from a map the
 * test fills and notes the requested paths in order. A run asks for the short list first, then the
 * long one if the version is newer, then the files that differ, and replaces the stored list last.
 * update() takes a manager through this without a screen, while openTitle() lets the title scene
 * do it after the store's reply. The tests compare requests, status and the files left in the
 * writable folder.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "Common/Deployment.h"
#include "Common/GameApplication.h"
#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Md5.h"
#include "Game/login/data/StoreUpdate.h"
#include "Game/login/data/VersionManager.h"
#include "Game/login/view/Zan_SceneLoginBackground.h"
#include "Game/login/view/Zan_SceneStart.h"
#include "engine/layout/Layout.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Status = VersionManager::Status;

/// A list's entry for a file of these bytes, which are its name unless they are given.
std::string entry(std::string_view name, std::string_view bytes = {}, int version = 1) {
    // entry("Res/a") lists 5 bytes and the MD5 of "Res/a". As empty bytes stand for the name, an
    // empty file cannot be listed this way.
    if (bytes.empty()) bytes = name;
    return format(R"(<File Name="%s" Size="%d" Version="%d" CheckSum="%s"/>)", name, bytes.size(), version,
                  GetMD5Code(bytes));
}

std::string list(std::string_view version, std::string_view entries = "") {
    return format(R"(<Signature Version="%s">%s</Signature>)", version, entries);
}

/// The package is at version "2", and the test says what the resource server has.
class UpdateTest : public SandboxTest {
protected:
    UpdateTest() {
        writeFile("Res.xml", list("2"));
        deployment().useHost(sandbox::Sandbox::host);
        deployment().loginPort = deployment().downloadPort = deployment().checkPort = sandbox_.httpPort();
        for (ChannelSet& set : deployment().channelSets) set.downloadFolder = "cdn";
        sandbox_.server().route("/cdn/*", [this](const sandbox::HttpCall& call) {
            // sizeof counts the closing zero, so 5 characters go and "/cdn/Res/a" becomes "Res/a".
            // The path is noted before the lookup, so requests answered with 404 are in fetched_
            // too.
            const auto* answer = valueAt(served_, fetched_.emplace_back(call.path.substr(sizeof "/cdn")));
            return answer ? *answer : sandbox::HttpAnswer{.status = 404};
        });
    }
    // Stops the requests while the members they use still exist, and puts the shared deployment
    // back for the next test.
    ~UpdateTest() override {
        engine::http().shutdown();
        deployment() = {};
    }

    void publish(std::string_view version, std::string_view entries) {
        served_["MiniVer.xml"] = {list(version)};
        served_["NewVer.xml"] = {list(version, entries)};
    }
    void finishRequests() {
        runFrames(2);
        ASSERT_TRUE(waitUntil([] { return !engine::http().isBusy(); }));
    }
    /// A whole check, with its downloads.
    const VersionManager& update() {
        // Forgets the earlier run, so that fetched_ holds the requests of this one. The new
        // manager starts its check at once, and download() has to wait until the lists are there.
        // The returned reference ends with the next call.
        fetched_.clear();
        manager_.emplace();
        finishRequests();
        manager_->download();
        finishRequests();
        return *manager_;
    }
    void openTitle(std::string storeReply) {
        sandbox_.server().route("/update_info", [=](const auto&) { return sandbox::HttpAnswer{storeReply}; });
        show(make<Zan_SceneLoginBackground>());
        finishRequests();
    }
    bool comesToShow(std::string_view text) {
        return waitUntil([&] { return shownText().find(text) != std::string::npos; });
    }
    static std::string stored(const std::string& name) {
        return engine::readFile(engine::files().getWritableFolder() + name).value_or("none");
    }

    std::map<std::string, sandbox::HttpAnswer> served_;
    std::vector<std::string> fetched_;
    std::optional<VersionManager> manager_;
};

TEST_F(UpdateTest, FetchesWhatDiffersInAnyField) {
    writeFile("Ver.xml",
              list("3", entry("Res/same") + entry("Res/size") + entry("Res/ver") + entry("Res/sum")));
    writeFile("MiniVer.xml", list("3"));
    const std::pair<std::string, std::string> changed[] = {{"Res/size", "Res/size+"},
                                                           {"Res/ver", "Res/ver"},
                                                           {"Res/sum", "Res/suM"},
                                                           {"Res/a/new", "Res/a/new"}};
    // Res/ver differs in its version alone, Res/sum in its digest at the same length, and
    // Res/a/new is absent from the old list. Res/same must not be fetched.
    publish("4", entry("Res/same") + entry("Res/size", "Res/size+") + entry("Res/ver", "Res/ver", 2) +
                     entry("Res/sum", "Res/suM") + entry("Res/a/new"));
    for (const auto& [name, bytes] : changed) served_[name] = {bytes};

    EXPECT_TRUE(update().isDone());
    EXPECT_THAT(fetched_,
                ElementsAre("MiniVer.xml", "NewVer.xml", "Res/size", "Res/ver", "Res/sum", "Res/a/new"));
    // 9 + 7 + 7 + 9 bytes, the four fetched files together.
    EXPECT_EQ(manager_->getCompleteSize(), 32u);
    EXPECT_EQ(stored("Res/sum"), "Res/suM");
    EXPECT_EQ(stored("Res/a/new"), "Res/a/new");
    EXPECT_EQ(stored("Ver.xml"), served_["NewVer.xml"].body);
    EXPECT_EQ(stored("OldVer.xml"), "none");

    // The stored version is now 4, so the short list is enough to end the second run.
    EXPECT_TRUE(update().isDone());
    EXPECT_THAT(fetched_, ElementsAre("MiniVer.xml"));
}

TEST_F(UpdateTest, VersionsCompareAsText) {
    // "10" sorts before "2", so the package counts as newer and the long list is not asked for.
    publish("10", entry("Res/a"));
    EXPECT_TRUE(update().isDone());
    EXPECT_THAT(fetched_, ElementsAre("MiniVer.xml"));
}

TEST_F(UpdateTest, TheOldListStaysUntilEveryFileIsFetchedAndWritten) {
    writeFile("Ver.xml", list("3"));
    publish("4", entry("Res/a", "a") + entry("Res/sub/b", "b"));
    served_["Res/a"] = {"a"};
    // Res/a arrives and is written, while Res/sub/b gets a 404. The list stays at 3, so the next
    // run still finds version 4 to be newer.
    EXPECT_EQ(update().getStatus(), Status::failed);
    EXPECT_EQ(stored("Res/a"), "a");
    EXPECT_EQ(stored("Ver.xml"), list("3"));

    served_["Res/sub/b"] = {"b"};
    // A plain file named Res/sub keeps the folder of that name from being made, so b arrives but
    // cannot be written.
    const std::string obstacle = writeFile("Res/sub", "a file where the folder must go");
    EXPECT_EQ(update().getStatus(), Status::failed);
    EXPECT_EQ(stored("Ver.xml"), list("3"));

    std::filesystem::remove(obstacle);
    EXPECT_TRUE(update().isDone());
    EXPECT_EQ(stored("Res/sub/b"), "b");

    // A write that fails is told as such, not as the network's fault.
    writeFile("Res/folder/inner", "a folder where the file must go");
    publish("5", entry("Res/folder", "c"));
    served_["Res/folder"] = {"c"};
    EXPECT_EQ(update().getStatus(), Status::failed);
    EXPECT_EQ(manager_->getFault(), VersionManager::Fault::notWritten);
    EXPECT_TRUE(logged("write file:Res/folder failed"));
}

// The server, or anyone on the way, could otherwise replace the player's own files or the lists.
TEST_F(UpdateTest, RefusesAListThatNamesAFileOutsideTheDownloads) {
    // Climbing and absolute paths, the player's own files, folders without a file name, and the
    // lists' own names under Res, also behind a "./".
    for (const char* name :
         {"../out", "Res/../../out", "/tmp/out", "..", "", "info.xml", "settings.xml", "7SiLiaoChatlist.xml",
          "MsgCache/7", "Res", "Res/", "Res/sub/", "Resx/a", "Res/Ver.xml", "Res/resources-iphonehd/Res.xml",
          "Res/MiniVer.xml", "Res/./Ver.xml", "Res/resources-iphonehd/./NewVer.xml"}) {
        publish("3", entry("Res/a") + entry(name));
        served_[name] = {name};
        EXPECT_EQ(update().getStatus(), Status::failed) << name;
        EXPECT_EQ(manager_->getFault(), VersionManager::Fault::refusedName) << name;
        // Res/a comes first and could be fetched, yet it is not: one refused name rejects the
        // whole list before the downloads begin.
        EXPECT_THAT(fetched_, ElementsAre("MiniVer.xml", "NewVer.xml")) << name;
        EXPECT_TRUE(logged(format("a download may not write \"%s\"", name))) << name;
    }
    EXPECT_EQ(stored("info.xml"), "none");
    publish("3", entry("Res/ok") + entry("Res/resources-iphonehd/xml/a.xml"));
    served_["Res/ok"] = {"Res/ok"};
    served_["Res/resources-iphonehd/xml/a.xml"] = {"Res/resources-iphonehd/xml/a.xml"};
    EXPECT_TRUE(update().isDone());
}

// A link among the download's folders leads wherever it points, out of them too: to the player's account.
TEST_F(UpdateTest, RefusesAListThatWritesThroughALinkedFolder) {
    namespace fs = std::filesystem;
    const fs::path writable = engine::files().getWritableFolder();
    writeFile("info.xml", "the account");
    writeFile("Res/real/a", "old");
    // The target is relative to Res, so Res/link is the writable folder itself and
    // Res/link/info.xml the account.
    fs::create_directory_symlink("..", writable / "Res/link");
    // This link stays inside Res and is refused all the same.
    fs::create_directory_symlink("real", writable / "Res/alias");
    fs::create_directory_symlink(writable, writable / "Res/deep");
    for (const char* name : {"Res/link/info.xml", "Res/alias/a", "Res/deep/Res/real/a"}) {
        publish("3", entry("Res/a") + entry(name, "new"));
        served_["Res/a"] = {"Res/a"};
        served_[name] = {"new"};
        EXPECT_EQ(update().getStatus(), Status::failed) << name;
        EXPECT_EQ(manager_->getFault(), VersionManager::Fault::refusedName) << name;
        EXPECT_TRUE(logged(format("a download may not write \"%s\"", name))) << name;
    }
    EXPECT_EQ(stored("info.xml"), "the account");
    EXPECT_EQ(stored("Res/real/a"), "old");
    EXPECT_EQ(stored("Ver.xml"), "none");

    // A link that is the file itself is replaced, not followed.
    fs::create_symlink("../info.xml", writable / "Res/b");
    publish("3", entry("Res/real/a", "new") + entry("Res/new/c", "c") + entry("Res/b", "b"));
    served_["Res/real/a"] = {"new"};
    served_["Res/new/c"] = {"c"};
    served_["Res/b"] = {"b"};
    EXPECT_TRUE(update().isDone());
    EXPECT_EQ(stored("Res/real/a"), "new");
    EXPECT_EQ(stored("Res/b"), "b");
    // Following the link Res/b would have put "b" into the account; only the link itself gave way.
    EXPECT_EQ(stored("info.xml"), "the account");
}

// Anyone on the way could otherwise hand the player other bytes, however much longer or shorter.
TEST_F(UpdateTest, AFileLandsOnlyWhenItsSizeAndDigestMatchTheList) {
    writeFile("Res/a", "old");
    const std::string body = "new bytes";
    const std::pair<std::string, std::string> wrongs[] = {
        {"new byteS", "the same size, another digest"},
        {"new bytes!", "the listed digest, one byte longer"},
        {"", "nothing"},
    };
    publish("3", entry("Res/a", body));
    for (const auto& [served, why] : wrongs) {
        served_["Res/a"] = {served};
        EXPECT_EQ(update().getStatus(), Status::failed) << why;
        EXPECT_EQ(manager_->getFault(), VersionManager::Fault::damagedFile) << why;
        EXPECT_EQ(stored("Res/a"), "old") << why;
        EXPECT_EQ(stored("Ver.xml"), "none") << why;
        EXPECT_EQ(manager_->getCompleteSize(), 0u) << why;
    }
    EXPECT_TRUE(logged("Res/a does not match the size and checksum of the new list; the old file stays"));

    // A listed digest in capitals is the same digest.
    std::string upper = GetMD5Code(body);
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
    publish("3", format(R"(<File Name="Res/a" Size="%d" Version="1" CheckSum="%s"/>)", body.size(), upper));
    served_["Res/a"] = {body};
    EXPECT_TRUE(update().isDone());
    EXPECT_EQ(stored("Res/a"), body);
}

TEST_F(UpdateTest, TheUpdateScreenSaysWhenADownloadDoesNotMatchItsList) {
    publish("3", entry("Res/a", "aaa"));
    // Three bytes as listed, so the size matches and the digest has to tell the difference.
    served_["Res/a"] = {"bbb"};
    openTitle(R"({"type":"0"})");
    ASSERT_TRUE(comesToShow("更新文件校验失败"));
    screenshot("damaged-download");
    served_["Res/a"] = {"aaa"};
    tap({320, 700});
    EXPECT_TRUE(comesToShow("开始游戏"));
    EXPECT_EQ(stored("Res/a"), "aaa");
}

/// While it lives, no file of more than a few bytes can be written, as on a full device.
class FullDevice {
public:
    FullDevice() {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Lowers the soft limit alone. An unprivileged process could not raise the hard one again,
        // and the destructor must get back to the old value.
        const rlimit room{4096, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &room);
    }
    // The limit goes before the signal's old handling returns; in the other order a write in
    // between could end the process.
    ~FullDevice() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }
    FullDevice(const FullDevice&) = delete;
    FullDevice& operator=(const FullDevice&) = delete;

private:
    rlimit before_{};
    // Runs before the constructor's body, so the signal is ignored by the time the limit holds. By
    // default it would end the process instead of letting the write fail.
    decltype(SIG_IGN) signal_ = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(UpdateTest, AFullDeviceIsSaidToBeFullAndTheOldFilesStay) {
    writeFile("Res/a", "old");
    const std::string large(64 << 10, 'b');
    publish("3", entry("Res/a", large));
    served_["Res/a"] = {large};
    {
        // The limit ends with this block, since the screenshot below has a file of its own to
        // write.
        const FullDevice full;
        openTitle(R"({"type":"0"})");
        ASSERT_TRUE(comesToShow("设备存储空间不足"));
        EXPECT_TRUE(logged("write file:Res/a failed"));
    }
    screenshot("device-full");
    EXPECT_THAT(shownText(), testing::Not(HasSubstr("网络")));
    EXPECT_EQ(stored("Res/a"), "old");
    EXPECT_EQ(stored("Ver.xml"), "none");

    tap({320, 700});
    EXPECT_TRUE(comesToShow("开始游戏"));
    EXPECT_EQ(stored("Res/a"), large);
}

TEST_F(UpdateTest, NotModifiedKeepsTheFileAndABrokenListFails) {
    writeFile("MiniVer.xml", list("3"));
    // 304 keeps the stored short list, whose version 3 is newer than the package's 2, so the long
    // list is asked for and its broken text ends the run.
    served_["MiniVer.xml"] = {.status = 304};
    served_["NewVer.xml"] = {"<Signature"};
    EXPECT_EQ(update().getStatus(), Status::failed);
    EXPECT_EQ(stored("MiniVer.xml"), list("3"));
}

TEST_F(UpdateTest, APackageThatHasCaughtUpEndsTheDownloads) {
    // The downloads are at 2, no newer than the package, so their list and files are removed and
    // no longer stand in for the package's own.
    for (const char* name : {"MiniVer.xml", "Ver.xml", "Res/deep/old"}) writeFile(name, list("2"));
    publish("2", "");
    EXPECT_TRUE(update().isDone());
    EXPECT_EQ(stored("Ver.xml"), "none");
    EXPECT_EQ(stored("Res/deep/old"), "none");
}

TEST(StoreVersion, IsComparedDigitByDigit) {
    // The game's version is taken without its dots: 123 against 124 is older by the third digit. A
    // store version of another length, an empty one or one with dots does not count as newer.
    EXPECT_TRUE(isOlderThanStore("1.2.3", "124"));
    for (const char* store : {"123", "122", "12", "1234", "", "1.2.4"})
        EXPECT_FALSE(isOlderThanStore("1.2.3", store)) << store;
}

TEST_F(UpdateTest, ARequiredUpdateOnlyLeadsToTheStore) {
    openTitle(R"({"type":"1","version":"101","url":"https://store.example/app?id=7"})");
    EXPECT_THAT(boxText(), testing::Not(HasSubstr("取消")));
    runSeconds(0.5f);
    screenshot("store-update");
    tapButton("更新");
    EXPECT_THAT(bridge().calls, Contains(R"(JavaToCppHelper.update("https://store.example/app?id=7"))"));
    EXPECT_THAT(boxText(), HasSubstr("应用商店"));
    // A required update stops the start before any resource list is asked for.
    EXPECT_THAT(fetched_, ElementsAre());
}

TEST(StoreLink, IsAWebAddressWithAHost) {
    for (const char* link :
         {"http://a", "https://store.example/app?id=7", "HTTPS://A.example", "Http://a:8/"})
        EXPECT_TRUE(isWebLink(link)) << link;
    // Another scheme, missing slashes or host, a space or line break, or text before the scheme
    // each spoil the link.
    for (const char* link : {"", "store://app", "javascript:alert(1)", "file:///data/info.xml", "intent://a",
                             "https://", "http:///path", "https:a", "ftp://a", " https://a", "https://a b",
                             "https://a\n", "https//a", "data:text/html,https://a"})
        EXPECT_FALSE(isWebLink(link)) << link;
}

TEST_F(UpdateTest, AStoreLinkThatIsNoWebPageIsNeverHandedOn) {
    for (const char* type : {"1", "2"}) {
        openTitle(format(R"({"type":"%s","version":"101","url":"file:///data/info.xml"})", type));
        tapButton("更新");
        EXPECT_THAT(bridge().calls, testing::Not(Contains(HasSubstr("update"))));
        EXPECT_THAT(boxText(), HasSubstr("更新页面无法打开"));
        EXPECT_TRUE(logged("refused to open the store's update"));
        // The log tells of the refusal without repeating the link.
        EXPECT_FALSE(logged("info.xml"));
        if (std::string_view(type) == "1") screenshot("store-link-refused");
        // The store check is marked as done; unless the mark is cleared, the second type would not
        // be asked for.
        engine::settings().setBool(StoreUpdate::checkedKey, false);
    }
}

TEST_F(UpdateTest, AnOptionalUpdateAndADownloadWithoutWifiCanBePutOff) {
    bridge().answers["isconnectWIFI"] = false;
    // 3 << 19 is 1,572,864 bytes, 1.5 times 1,048,576, which the question shows as 1.5MB.
    const std::string large(3 << 19, 'a');
    publish("3", entry("Res/a", large));
    served_["Res/a"] = {large};
    openTitle(R"({"type":"2","version":"101","url":"https://store.example/app"})");
    tapButton("取消");
    ASSERT_TRUE(comesToShow("此次更新的大小为1.5MB"));
    tapButton("稍后更新");
    ASSERT_TRUE(comesToShow("更新暂未进行"));
    EXPECT_EQ(stored("Res/a"), "none");

    // Putting the download off is not final: a tap brings the question back.
    tap({320, 700});
    ASSERT_TRUE(comesToShow("继续更新"));
    tapButton("继续更新");
    EXPECT_TRUE(comesToShow("开始游戏"));
    EXPECT_EQ(stored("Res/a"), large);
}

TEST_F(UpdateTest, ADownloadTakesThePlaceOfAFileThatWasReadAlready) {
    GameApplication::configure();
    const auto layoutWidth = [] {
        return engine::readLayout("ccbfiles/sample.ccbi").root->getContentSize().width;
    };
    writeFile("ccbfiles/sample.ccbi", R"(<stack size="10"/>)");
    // This first read matters: from here on, a kept copy of the layout would hide the downloaded
    // one.
    ASSERT_EQ(layoutWidth(), 10);

    publish("3", entry("Res/ccbfiles/sample.ccbi", R"(<stack size="20"/>)"));
    served_["Res/ccbfiles/sample.ccbi"] = {R"(<stack size="20"/>)"};
    openTitle(R"({"type":"0"})");
    ASSERT_TRUE(comesToShow("开始游戏"));
    EXPECT_EQ(layoutWidth(), 20);
}

TEST_F(UpdateTest, AMalformedStoreReplyCountsAsNoAnswer) {
    // The type is an array where the other replies have a string; such a reply ends in the toast
    // for a timed-out check.
    openTitle(R"({"type":[1]})");
    EXPECT_EQ(toastText(), "版本检测连接超时，检查网路");
    EXPECT_TRUE(comesToShow("请检查您的网络"));
}

TEST_F(UpdateTest, TwoChannelsHaveTheirOwnSplash) {
    // Sources 73 and 78 have words of their own, while 1 shows the ordinary splash.
    for (const auto& [source, words] : {std::pair{73, "\n与发行伙伴"}, {78, "海外版"}, {1, "风起时"}}) {
        bridge().answers["getSrcType"] = source;
        EXPECT_THAT(textIn(make<Zan_SceneStart>()), HasSubstr(words));
    }
}

}  // namespace
