/*
 * Runs one of the two byte rules over a text or a whole file, with the mask of the current
 * deployment. The length stays the same, and unscrambling needs the mask that was used for
 * scrambling.
 */
#include "Common/xml/Zan_Aescypt.h"

#include "Common/Deployment.h"
#include "Common/xml/TableScrambling.h"
#include "engine/platform/Files.h"

namespace {

// The rules undo each other because two rotations by 4 restore a byte. With mask 0x5A, 0x41
// becomes 0x1B and is stored as 0xB1; back, 0xB1 turns to 0x1B and then 0x41.
template <auto rule>
std::string applyToBytes(std::string bytes) {
    const uint8_t mask = deployment().tableMask;
    for (char& byte : bytes) byte = static_cast<char>(rule(byte, mask));
    return bytes;
}

template <auto rule>
bool applyToFile(const std::filesystem::path& input, const std::filesystem::path& output) {
    // The output is replaced only after the input was read in full.
    auto bytes = engine::readFile(input);
    return bytes && engine::replaceFile(output, applyToBytes<rule>(std::move(*bytes)));
}

}  // namespace

std::string Zan_Aescypt::encrypt_stream(std::string bytes) {
    return applyToBytes<scrambleByte>(std::move(bytes));
}

std::string Zan_Aescypt::decrypt_stream(std::string bytes) {
    return applyToBytes<unscrambleByte>(std::move(bytes));
}

bool Zan_Aescypt::encrypt_stream(const std::filesystem::path& input, const std::filesystem::path& output) {
    return applyToFile<scrambleByte>(input, output);
}

bool Zan_Aescypt::decrypt_stream(const std::filesystem::path& input, const std::filesystem::path& output) {
    return applyToFile<unscrambleByte>(input, output);
}

bool Zan_Aescypt::encrypt_xmlstream2file(std::string text, const std::filesystem::path& path) {
    return !text.empty() && engine::replaceFile(path, encrypt_stream(std::move(text)));
}
