// The files that the game reads from its own folder, where another app, a full disk or an old version may
// have left anything, and those of the package that a download replaces.
#include <fstream>

#include "Common/text/Zan_TextMgr.h"
#include "Common/xml/Zan_Aescypt.h"
#include "Common/xml/Zan_XmlNode.h"
#include "Game/login/view/Zan_SceneLoginBackground.h"
#include "Game/player/data/Account.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/social/data/ChatFiles.h"
#include "Game/social/data/Vey_MailMsgManager.h"
#include "Game/social/data/Zan_ChatDataManager.h"
#include "Game/social/view/chat/Zan_LayerSiLiaoFriendList.h"
#include "bench/EveryWindow.h"
#include "bench/WindowOpeners.h"
#include "desktop/Gallery.h"
#include "desktop/journey/Steps.h"
#include "engine/layout/Layout.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/render/Font.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Director.h"
#include "fuzz/Fuzz.h"

namespace fuzz {
namespace {

std::string writable(std::string_view name) {
    return engine::files().getWritableFolder() + std::string(name);
}

/// The sample player in the main scene, and the home page to come back to.
struct Started {
    explicit Started(Install& install) {
        runStep(install.journey(), desktop::Line("start veteran"));
        home.emplace(install.journey());
    }
    std::optional<bench::Rest> home;
};

std::optional<Started> started;

Install& startedInstall() {
    return sharedInstall([](Install& install) { started.emplace(install); });
}

uint8_t takeByte(Input& input) {
    if (input.empty()) return 0;
    const auto byte = static_cast<uint8_t>(input.front());
    input.remove_prefix(1);
    return byte;
}

}  // namespace

/// The input is the stored account, which the login background reads and logs in with.
void account(Input input) {
    Install& install = sharedInstall([](Install&) { GameApplication::configure(); });
    engine::replaceFile(writable("info.xml"), input);
    std::ignore = loadStoredAccount();
    engine::director().runScene(Zan_SceneLoginBackground::scene());
    install.journey().waitForReplies();
}

/// The input's first byte says which of the private chat's files the rest takes the place of: the
/// history, the contacts, the voice notices or, scrambled as it is kept, a talk by mail. The chat's lists
/// then read it, and a whisper is filed in it.
void chats(Input input) {
    constexpr uint32_t mailPartner = 3001;
    Install& install = startedInstall();
    const uint32_t self = Zan_RoleData::getInstance()->getUID();
    const std::string files[] = {
        std::to_string(self) + "SiLiaoChatlist.xml", std::to_string(self) + "SiLiaoChaterlist.xml",
        std::to_string(self) + "native_sound_list.xml", Vey_MailMsgFile::pathOf(self, mailPartner)};
    const size_t chosen = takeByte(input) % std::size(files);
    if (chosen + 1 == std::size(files)) {
        engine::replaceFile(files[chosen], Zan_Aescypt::encrypt_stream(std::string(input)));
        std::ignore = Vey_MailMsgManager::getInstance()->querlyMsgDataByTargetID(mailPartner);
        return;
    }
    engine::replaceFile(writable(files[chosen]), input);

    std::ignore = ChatFiles(self).readVoiceNotices();
    Zan_ChatDataManager* chat = Zan_ChatDataManager::getInstance();
    chat->get_chater_list();
    for (const Zan_ChatList& contact : std::vector(chat->getContacts())) chat->GetChatlist(contact.roleID);
    bench::over(make<Zan_LayerSiLiaoFriendList>());
    install.journey().sandbox().push("whisper");
    install.journey().waitForReplies();
    started->home->restore();
}

/// The input's first byte says whether the rest is the list of sheets or which sheet it takes the place
/// of; a few layouts full of pictures then show.
void pictures(Input input) {
    constexpr const char* layouts[] = {"ccbfiles/gui_main_scene.ccbi", "ccbfiles/gui_battle_main.ccbi",
                                       "ccbfiles/obj_item_unit.ccbi"};
    static const std::vector<std::string> sheets = [] {
        std::vector<std::string> files{"sheets.xml"};
        for (const auto& file : std::filesystem::directory_iterator(desktop::builtPackage())) {
            if (file.path().extension() == ".plist") files.push_back(file.path().filename());
        }
        std::ranges::sort(files.begin() + 1, files.end());
        return files;
    }();
    Install& install = sharedInstall([](Install&) { GameApplication::configure(); });
    const std::string& sheet = sheets[takeByte(input) % sheets.size()];
    engine::replaceFile(writable(sheet), input);
    engine::forgetPictures();
    engine::dropLayoutCache();
    engine::loadSheet(sheet);
    for (const char* layout : layouts) {
        if (desktop::showLayout(layout)) install.runFrames(2);
    }
    std::remove(writable(sheet).c_str());
}

/// The input is the stored settings, which the start reads and the title's check writes to.
void settings(Input input) {
    constexpr std::string_view keys[] = {"musicOff",  "soundOff",   "isGameInitOver", "ischeckedupdate",
                                         "UserName",  "speedup1",   "LastWeiboType",  "HORN_BIG_OFF",
                                         "LastLogin", "posofbattle"};
    Install& install = sharedInstall([](Install&) { GameApplication::configure(); });
    const std::string path = writable(engine::Settings::fileName);
    engine::replaceFile(path, input);
    engine::Settings& stored = engine::settings();
    stored.open(path);
    for (const std::string_view key : keys) {
        std::ignore = stored.getBool(key);
        std::ignore = stored.getInt(key);
        std::ignore = stored.getFloat(key);
        std::ignore = stored.getString(key);
    }
    engine::director().runScene(Zan_SceneLoginBackground::scene());
    install.journey().waitForReplies();
    install.runFrames(2);
    stored.setString("UserName", "小云");
    stored.open(path);
}

/// The input takes the place of one of the package's pictures, chosen by its length: a loose one or the
/// picture of a sheet. It is read, and a few layouts full of pictures show.
void pngs(Input input) {
    constexpr const char* layouts[] = {"ccbfiles/gui_main_scene.ccbi", "ccbfiles/obj_item_unit.ccbi"};
    static const std::vector<std::string> pictures = [] {
        std::vector<std::string> files;
        for (const auto& file : std::filesystem::directory_iterator(desktop::builtPackage())) {
            if (file.path().extension() == ".png") files.push_back(file.path().filename());
        }
        std::ranges::sort(files);
        return files;
    }();
    Install& install = sharedInstall([](Install&) { GameApplication::configure(); });
    const std::string& picture = pictures[input.size() % pictures.size()];
    engine::replaceFile(writable(picture), input);
    engine::forgetPictures();
    engine::dropLayoutCache();
    std::ignore = engine::loadTexture(picture);
    for (const char* layout : layouts) {
        if (desktop::showLayout(layout)) install.runFrames(2);
    }
    std::remove(writable(picture).c_str());
    engine::forgetPictures();
}

/// The input changes bytes of one of the package's fonts, which is then measured and drawn from: "123\n"
/// and the bytes to write at that offset of the text face, or "e123\n" of the emoji face. Whole fonts are
/// far longer than an input, and a broken one is most often a real one damaged.
void fonts(Input input) {
    struct Face {
        const char* name;
        std::string bytes;
    };
    static std::array<Face, 2> faces{{{"fonts/default.ttc", {}}, {"fonts/emoji.ttf", {}}}};
    // The game's own font opens its faces from the package before a damaged copy lies in the folder.
    sharedInstall([](Install&) {
        for (const char32_t character : {U'云', U'🐑'}) std::ignore = engine::font().advance(character, 10);
    });

    Face& face = faces[!input.empty() && input.front() == 'e'];
    if (input.starts_with('e')) input.remove_prefix(1);
    const size_t lineEnd = input.find('\n');
    if (lineEnd == input.npos) return;
    if (face.bytes.empty()) face.bytes = engine::readFile(desktop::builtPackage() / face.name).value_or("");
    if (face.bytes.empty()) return;
    const size_t offset = parseValue<uint32_t>(input.substr(0, lineEnd)) % face.bytes.size();
    const Input patch = input.substr(lineEnd + 1).substr(0, face.bytes.size() - offset);

    std::string damaged = face.bytes;
    damaged.replace(offset, patch.size(), patch);
    engine::makeFolders(writable("fonts"));
    std::ofstream(writable(face.name), std::ios::binary | std::ios::trunc) << damaged;
    {
        engine::Font font;
        const engine::GlyphStyle styles[] = {
            {.size = 1}, {.size = 24, .outline = 2, .bold = true}, {.size = 200}};
        for (const char32_t character : U"云雀Ag1 \u3000\uFFFD🐑🌿") {
            for (const engine::GlyphStyle& style : styles) {
                std::ignore = font.advance(character, static_cast<float>(style.size));
                std::ignore = font.rasterize(character, style);
            }
        }
    }
    std::remove(writable(face.name).c_str());
}

/// The input's lines take the place of those of the package's texts with their ids, or, after a first
/// byte of 0, of the whole file. A window chosen by the input's length then opens with them.
void language(Input input) {
    static const std::string packaged =
        engine::readFile(desktop::builtPackage() / "language/language_zh.ini").value_or("");
    static const std::vector<bench::WindowOpener> windows = [] {
        startedInstall();
        return bench::everyWindow();
    }();
    Install& install = startedInstall();
    const bool whole = !input.empty() && input.front() == 0;
    engine::replaceFile(writable("language/language_zh.ini"),
                        whole ? std::string(input.substr(1)) : packaged + "\n" + std::string(input));
    Zan_TextMgr::getInstance()->loadText("zh");
    windows[input.size() % windows.size()].open();
    install.journey().waitForReplies();
    started->home->restore();
}

}  // namespace fuzz
