// Tables, layouts and rich texts, all of which a download or a server can supply.
#include "Common/Singleton.h"
#include "Common/text/Format.h"
#include "Common/xml/Zan_Aescypt.h"
#include "Common/xml/Zan_XmlReader.h"
#include "Game/login/LoadingList.h"
#include "Game/ui/data/Markup.h"
#include "Game/ui/view/RichBox.h"
#include "desktop/Gallery.h"
#include "engine/layout/Layout.h"
#include "engine/platform/Files.h"
#include "fuzz/Fuzz.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

void download(const std::string& name, std::string_view bytes) {
    engine::replaceFile(engine::files().getWritableFolder() + name, bytes);
}

std::string rootOf(std::string_view document) {
    const Zan_XmlNode node = Zan_XmlReader::readFromString(document);
    return node.children.empty() ? "" : node.children.front().name;
}

/// The package's scrambled tables, by the name of their root element.
std::multimap<std::string, std::string> findTables() {
    std::multimap<std::string, std::string> tables;
    for (const fs::path& file : fs::recursive_directory_iterator(desktop::builtPackage() / "xml")) {
        if (file.extension() != ".xb") continue;
        tables.emplace(rootOf(Zan_Aescypt::decrypt_stream(engine::readFile(file).value_or(""))),
                       file.lexically_relative(desktop::builtPackage()));
    }
    return tables;
}

}  // namespace

/// The input takes the place of the tables with its root element, and every manager loads as for a login.
/// The sandbox is not asked: it reads the same tables, and trusts them.
void tables(Input input) {
    static const auto tables = findTables();
    const auto [first, last] = tables.equal_range(rootOf(input));
    if (first == last) return;

    Install install;
    for (auto table = first; table != last; ++table)
        download(table->second, Zan_Aescypt::encrypt_stream(std::string(input)));
    destroyAllSingletons();
    GameApplication::configure();
    requestInitialData();
}

void layouts(Input input) {
    Install& install = sharedInstall([](Install&) { GameApplication::configure(); });
    download("ccbfiles/fuzzed.ccbi", input);
    engine::dropLayoutCache();
    if (desktop::showLayout("ccbfiles/fuzzed.ccbi")) install.runFrames(3);
}

/// The input is a tagged text, a whole markup and a pattern.
void richtext(Input input) {
    sharedInstall();
    const auto box = make<RichBox>();
    box->setText(input, {400, 200}, input.size() % 2 == 0);
    box->initWithString(input);
    box->setText(format(input, 7, "七", 7.5), {400, 200});
}

/// The input is a player's text, which markup around it must show exactly as it was typed: escaped, it holds
/// no sign of markup, and unescaped it is the input again.
void typed(Input input) {
    const std::string escaped = escapeMarkup(input);
    const auto fails = [&](std::string_view what) {
        fmt::print(stderr, "escaped text {}\n", what);
        std::abort();
    };
    if (escaped.find_first_of("<>{}/^$%@") != escaped.npos) fails("holds a sign of markup");
    if (unescapeMarkup(escaped) != input) fails("does not come back as it was typed");
    sharedInstall();
    make<RichBox>()->setText(bracesToAngles(format("<prop ffff0000-20>{prop}" + escaped + "/n%s", escaped)),
                             {400, 200});
}

}  // namespace fuzz
