#include <cstdio>
#include <cstdlib>

#include "tools/packager/Packager.h"
#include "tools/packager/Tables.h"

namespace {

using namespace packager;

constexpr const char* usage =
    "usage: packager build ASSETS PACKAGE --font FILE --emoji FILE [--mask BYTE]\n"
    "       packager scramble INPUT OUTPUT [--mask BYTE]\n"
    "       packager unscramble INPUT OUTPUT [--mask BYTE]";

uint8_t parseMask(const std::string& text) {
    char* end = nullptr;
    const unsigned long mask = std::strtoul(text.c_str(), &end, 0);
    if (text.empty() || *end || mask > UINT8_MAX) throw std::runtime_error("--mask " + text + ": not a byte");
    return static_cast<uint8_t>(mask);
}

void run(const std::vector<std::string>& arguments) {
    constexpr size_t firstOption = 3;
    if (arguments.size() < firstOption || arguments.size() % 2 == 0) throw std::runtime_error(usage);
    const std::string& command = arguments[0];
    const fs::path input = arguments[1];
    const fs::path output = arguments[2];

    Settings settings{.assets = input, .package = output, .mask = LARKVANE_TABLE_MASK};
    for (size_t i = firstOption; i < arguments.size(); i += 2) {
        if (arguments[i] == "--font") {
            settings.textFont = arguments[i + 1];
        } else if (arguments[i] == "--emoji") {
            settings.emojiFont = arguments[i + 1];
        } else if (arguments[i] == "--mask") {
            settings.mask = parseMask(arguments[i + 1]);
        } else {
            throw std::runtime_error("unknown option " + arguments[i] + "\n" + usage);
        }
    }

    if (command == "scramble") return writeFile(output, scramble(readFile(input), settings.mask));
    if (command == "unscramble") return writeFile(output, unscramble(readFile(input), settings.mask));
    if (command != "build" || settings.textFont.empty() || settings.emojiFont.empty()) {
        throw std::runtime_error(usage);
    }
    settings.version = std::to_string(std::hash<std::string>()(readFile("/proc/self/exe")));
    buildPackage(settings);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        run({argv + 1, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
