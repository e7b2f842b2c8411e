/*
 * Turns passwords into salted digests and remembers the last account in an XML file in the
 * writable folder. Login keys are built on the stored credential, so the typed password is not
 * needed again. Loading can also write: a record that still holds a typed password is converted
 * and stored at once, and later loads take it as it is.
 */
#include "Game/player/data/Account.h"

#include "Common/Deployment.h"
#include "Common/Engine.h"
#include "Common/text/Format.h"
#include "Common/text/Md5.h"
#include "Common/xml/Zan_XmlReader.h"
#include "engine/platform/Files.h"
#include "engine/platform/Sax.h"

namespace {

constexpr std::string_view filePattern = R"(<?xml version="1.0" encoding="UTF-8"?>
<Signature>
  <AccountInfo Account="%s" Password="%s" IsGuest="%d" ServerID="-1"/>
</Signature>
)";

/// A name and a digest: past this, the file is corrupt.
constexpr size_t largestAccountFile = 256 << 10;

std::string accountFile() {
    return engine::files().getWritableFolder() + "info.xml";
}

// Judges by form alone: exactly 32 lower-case hex digits.
bool isDigest(std::string_view text) {
    constexpr size_t digestLength = 32;
    return text.size() == digestLength && text.find_first_not_of("0123456789abcdef") == text.npos;
}

}  // namespace

Account Account::withPassword(std::string name, std::string_view password) {
    return {std::move(name), passwordDigest(password)};
}

std::string passwordDigest(std::string_view password) {
    return GetMD5Code(std::string(password) + deployment().passwordSalt);
}

std::string loginKey(const Account& account, std::string_view time) {
    return GetMD5Code(account.name + account.credential + std::string(time) + deployment().loginKeySalt);
}

std::optional<Account> loadStoredAccount() {
    const std::optional<std::string> text = engine::readFile(accountFile(), largestAccountFile);
    if (!text) return std::nullopt;
    const Zan_XmlNode document = Zan_XmlReader::readFromString(*text);
    const auto entries = document.queryNodesByName("*|AccountInfo");
    if (entries.empty()) return std::nullopt;

    const Zan_XmlNode& entry = *entries.front();
    Account account{entry.queryAttributeByName("Account"), entry.queryAttributeByName("Password"),
                    entry.queryAttributeByName("IsGuest") == "1"};
    // Leaves before the conversion below, so a record without a name is never written back.
    if (account.name.empty()) return std::nullopt;
    // Early versions kept the password as it was typed.
    if (!account.isGuest && !isDigest(account.credential)) {
        // Digesting twice would give another value, hence the test above. A guest's credential is
        // exempt, since it comes from the server and may have another form.
        account.credential = passwordDigest(account.credential);
        storeAccount(account);
    }
    return account;
}

void storeAccount(const Account& account) {
    // The guest flag must stay 1 or 0, because loading compares it with the text "1".
    const std::string text = format(filePattern, engine::escapeXml(account.name),
                                    engine::escapeXml(account.credential), account.isGuest ? 1 : 0);
    if (!engine::replaceFile(accountFile(), text, engine::FileAccess::ownerOnly))
        return logInfo("cannot write {}", accountFile());
    logInfo("Info.xml被创建，写入{}个字节", text.size());
}
