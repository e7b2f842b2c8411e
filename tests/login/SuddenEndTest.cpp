// The app is killed at any moment, or its disk is full. The next start finds each file as it was before
// the write, or as it was to be after it. Another app may also have put a fifo or a huge file in a file's
// place: the start goes on, as with a corrupt file.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <future>
#include <random>

#include "Common/text/Format.h"
#include "Common/text/Md5.h"
#include "Game/login/data/VersionManager.h"
#include "Game/player/data/Account.h"
#include "Game/social/data/ChatFiles.h"
#include "Game/social/data/Vey_MailMsgManager.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/render/Image.h"
#include "tests/support/game/GameTest.h"

namespace {

/// Edition n of a file's content: long enough for a write to be caught half-way.
std::string edition(int number) {
    // Edition 3 is "3", then 50,000 times 'd', then a dot. The dot closes the text, so a copy cut
    // short anywhere differs from the whole.
    return std::to_string(number) + std::string(50'000, 'a' + number % 26) + ".";
}

/// Zero for anything but a whole edition.
int editionOf(const std::string& content) {
    // atoi stops at the first letter, so "27bbb..." gives 27. The text is then built anew and
    // compared in full: a cut or mixed one gives 0, as does an empty one, since edition 0 begins
    // with "0".
    const int number = std::atoi(content.c_str());
    return content == edition(number) ? number : 0;
}

std::string writable(std::string_view name) {
    return engine::files().getWritableFolder() + std::string(name);
}

void writeAccount(int number) {
    storeAccount({edition(number), "digest"});
}

int readAccount() {
    return editionOf(loadStoredAccount().value_or(Account{}).name);
}

void writeSettings(int number) {
    engine::settings().setString("key", edition(number));
    engine::settings().flush();
}

int readSettings() {
    // Reopens the file first: this process keeps its settings in memory and would not see what a
    // forked app has written.
    engine::settings().open(writable(engine::Settings::fileName));
    return editionOf(engine::settings().getString("key"));
}

void writeChat(int number) {
    ChatFiles(1).writeHistory({{.contactID = 2, .lines = {{.message = edition(number), .roleID = 2}}}});
}

int readChat() {
    const auto history = ChatFiles(1).readHistory();
    return history.empty() || history[0].lines.empty() ? 0 : editionOf(history[0].lines[0].message);
}

void writeContacts(int number) {
    Zan_ChatList contact;
    contact.roleID = 2;
    contact.message = edition(number);
    ChatFiles(1).writeContacts({contact});
}

int readContacts() {
    const auto contacts = ChatFiles(1).readContacts();
    return contacts.empty() ? 0 : editionOf(contacts[0].message);
}

void writeVoiceNotices(int number) {
    ChatFiles(1).writeVoiceNotices({{.message = edition(number), .roleID = 2}});
}

int readVoiceNotices() {
    const auto notices = ChatFiles(1).readVoiceNotices();
    return notices.empty() ? 0 : editionOf(notices[0].message);
}

void writeMailTalk(int number) {
    Vey_MailMsgFile talk = Vey_MailMsgFile::create(1, 2);
    talk.messages() = {{.title = "信", .chat = edition(number)}};
    talk.saveFile();
}

int readMailTalk() {
    const Vey_MailMsgFile talk = Vey_MailMsgFile::create(1, 2);
    return talk.messages().empty() ? 0 : editionOf(talk.messages()[0].chat);
}

/// Noise, which packs no smaller, and the edition's number in the first pixel.
engine::Image sharedPicture(int number) {
    // The number seeds the noise, so readSharedPicture can build the same picture again and
    // compare all its pixels.
    std::mt19937 dice(number);
    engine::Image picture(128, 128);
    for (engine::Pixel& pixel : picture.pixels)
        pixel = {uint8_t(dice()), uint8_t(dice()), uint8_t(dice()), 255};
    // The number is split into bytes, lowest first: 258 gives red 2, green 1, blue 0.
    picture.pixels[0] = {uint8_t(number), uint8_t(number >> 8), uint8_t(number >> 16), 255};
    return picture;
}

/// The card that the player shares with a friend.
void writeSharedPicture(int number) {
    sharedPicture(number).savePng(writable("webchat.png"));
}

int readSharedPicture() {
    const auto bytes = engine::readFile(writable("webchat.png"));
    const auto picture = bytes ? engine::Image::decode(*bytes, "card") : std::nullopt;
    if (!picture || picture->pixels.empty()) return 0;
    const engine::Pixel first = picture->pixels[0];
    const int number = first.r | first.g << 8 | first.b << 16;
    return picture->pixels == sharedPicture(number).pixels ? number : 0;
}

constexpr const char* resources[] = {"Res/a.txt", "Res/b.txt", "Res/deep/c.txt"};
/// Newer than the package, and of one length, since versions compare as text.
constexpr int firstVersion = 900'000;

// Runs a whole check and download against a local server. Number 3 publishes version 900003, with
// edition 3 as the content of all three files.
void updateResources(int number) {
    static sandbox::Sandbox sandbox;
    std::string entries;
    for (const char* name : resources)
        entries += format(R"(<File Name="%s" Size="%d" Version="%d" CheckSum="%s"/>)", name,
                          edition(number).size(), number, GetMD5Code(edition(number)));
    sandbox.server().route("/cdn/*", [&](const sandbox::HttpCall& call) {
        if (!call.path.ends_with(".xml")) return sandbox::HttpAnswer{edition(number)};
        return sandbox::HttpAnswer{
            format(R"(<Signature Version="%d">%s</Signature>)", firstVersion + number, entries)};
    });
    // Turns the server and the game's loop by hand until no request is left; the check must be
    // complete before download() is called.
    const auto finishRequests = [] {
        while (engine::http().isBusy()) {
            sandbox.advance(0);
            engine::director().runFrame(0);
        }
    };
    VersionManager manager(sandbox.httpUrl() + "cdn/");
    finishRequests();
    manager.download();
    finishRequests();
}

/// The current list's edition, provided that no file is broken or older than the list says.
int readResources() {
    // Version "900007" gives 7. With an empty version the result is -900000, which the last line
    // turns into 0.
    const int listed =
        std::atoi(VerFileInfo::formatWithVerFile("Ver.xml").value_or(VerFileInfo{}).version.c_str()) -
        firstVersion;
    const bool holds = std::ranges::all_of(resources, [&](const char* name) {
        // Files newer than the list are allowed, as a kill may fall after some files were replaced
        // and before the list was. A broken file counts as 0 and fails against a list of 1 or
        // more.
        return editionOf(engine::readFile(writable(name)).value_or("")) >= listed;
    });
    return holds ? std::max(listed, 0) : 0;
}

std::vector<std::string> unfinishedWrites() {
    std::vector<std::string> found;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(engine::files().getWritableFolder())) {
        if (engine::isUnfinishedWrite(entry.path().filename().native())) found.push_back(entry.path());
    }
    return found;
}

// One kind of stored data. read() gives the number of the edition found whole, or 0 for absent or
// broken data; editions start at 1 so that the two can be told apart.
struct Store {
    const char* name;
    void (*write)(int edition);
    int (*read)();
    /// The file, or one of them.
    std::string (*path)();
};

void PrintTo(const Store& store, std::ostream* out) {
    *out << store.name;
}

class SuddenEnd : public GameTest, public testing::WithParamInterface<Store> {
protected:
    SuddenEnd() {
        EXPECT_EQ(pipe(progress_), 0);
        // Edition 1 is written by a forked app and waited for, so this process holds nothing of it
        // in memory and its reads must come from the file.
        waitpid(startApp([] { GetParam().write(1); }), nullptr, 0);
    }
    ~SuddenEnd() override {
        for (const int end : progress_) close(end);
    }

    // The parent gets the child's id at once. The child does the work and leaves through _exit, so
    // it never runs on into the rest of the test or GoogleTest's report.
    static pid_t startApp(const std::function<void()>& work) {
        const pid_t app = fork();
        if (app != 0) return app;
        work();
        _exit(EXIT_SUCCESS);
    }

    int progress_[2] = {};
};

TEST_P(SuddenEnd, AKillLeavesTheOldFileOrTheNew) {
    std::mt19937 dice(1);
    int stored = GetParam().read();
    for (int round = 0; round < 25; ++round) {
        const pid_t app = startApp([&] {
            // The child counts up its own copy of stored; the parent's stays at the edition it
            // read last.
            GetParam().write(++stored);
            // Tells the parent that one new edition is complete. The kill comes after this byte,
            // so finding no newer edition afterwards means that data was lost.
            std::ignore = write(progress_[1], "!", 1);
            for (;;) GetParam().write(++stored);
        });
        char started = 0;
        ASSERT_EQ(read(progress_[0], &started, 1), 1);
        // Up to 30 ms, so that the kills fall at different points of a write; the fixed seed
        // repeats the same delays.
        std::this_thread::sleep_for(std::chrono::microseconds(dice() % 30'000));
        kill(app, SIGKILL);
        waitpid(app, nullptr, 0);

        // As the next start does.
        ASSERT_TRUE(engine::files().setWritableFolder(engine::files().getWritableFolder()));
        EXPECT_THAT(unfinishedWrites(), testing::IsEmpty()) << "round " << round;
        const int found = GetParam().read();
        // With 1 stored, the child finishes 2 before the kill can come. If it dies while writing
        // 5, either 4 or 5 may be found; a broken file would read as 0 and fail here.
        ASSERT_GT(found, stored) << "round " << round;
        stored = found;
    }
}

TEST_P(SuddenEnd, AFullDiskLeavesTheOldFile) {
    int status = -1;
    const pid_t app = startApp([] {
        // Growing a file past the limit raises SIGXFSZ, which ends the process by default.
        // Ignored, it leaves the write to fail with an error, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit holds for each file, and is set in the child so that the test's own process
        // can go on writing.
        const rlimit room{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &room);
        GetParam().write(2);
    });
    waitpid(app, &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(GetParam().read(), 1);
}

/// Opening a fifo for reading waits for a writer: this one comes after a while, and the read must be done
/// before.
TEST_P(SuddenEnd, AFifoInAFilesPlaceIsNotWaitedFor) {
    const std::string path = GetParam().path();
    std::filesystem::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    auto reading = std::async(std::launch::async, GetParam().read);
    if (reading.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        ADD_FAILURE() << "the game waits on a fifo";
        // Opens and closes the writing end to release the blocked reader, which then meets the end
        // of the file; without this, get() below would wait on.
        close(open(path.c_str(), O_WRONLY | O_NONBLOCK));
    }
    EXPECT_EQ(reading.get(), 0);
}

TEST_P(SuddenEnd, AHugeFileInAFilesPlaceIsCorruptAndNotRead) {
    const std::string path = GetParam().path();
    std::filesystem::resize_file(path, size_t{2} << 30);
    const auto peakKilobytes = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    };
    const long before = peakKilobytes();
    EXPECT_EQ(GetParam().read(), 0);
    // The peak never falls, so the difference shows how far this read pushed it: under 256 MiB, an
    // eighth of the file's size.
    EXPECT_LT(peakKilobytes() - before, 256 << 10) << "kilobytes more at the peak";
}

std::string accountPath() {
    return writable("info.xml");
}
std::string settingsPath() {
    return writable(engine::Settings::fileName);
}
std::string chatPath() {
    return writable("1SiLiaoChatlist.xml");
}
std::string contactsPath() {
    return writable("1SiLiaoChaterlist.xml");
}
std::string voiceNoticesPath() {
    return writable("1native_sound_list.xml");
}
std::string mailTalkPath() {
    return Vey_MailMsgFile::pathOf(1, 2);
}
std::string sharedPicturePath() {
    return writable("webchat.png");
}
// Damaging one of the three files is enough, as readResources wants all of them whole.
std::string resourcesPath() {
    return writable(resources[0]);
}

// The store's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Stores, SuddenEnd,
    testing::Values(Store{"account", writeAccount, readAccount, accountPath},
                    Store{"settings", writeSettings, readSettings, settingsPath},
                    Store{"chat", writeChat, readChat, chatPath},
                    Store{"contacts", writeContacts, readContacts, contactsPath},
                    Store{"voiceNotices", writeVoiceNotices, readVoiceNotices, voiceNoticesPath},
                    Store{"mailTalk", writeMailTalk, readMailTalk, mailTalkPath},
                    Store{"sharedPicture", writeSharedPicture, readSharedPicture, sharedPicturePath},
                    Store{"resources", updateResources, readResources, resourcesPath}),
    [](const auto& info) { return info.param.name; });

}  // namespace
