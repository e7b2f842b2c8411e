/*
 * Compares loading a table through readRows with libxml2's bare parse of the same text. Both
 * benchmarks build the text with table() before their timed loop; loadTable also writes it
 * scrambled to a temporary folder, so only the reading back is timed.
 */
#include <libxml/parser.h>

#include "Common/xml/Table.h"
#include "Common/xml/Zan_Aescypt.h"
#include "bench/Bench.h"
#include "desktop/headless/Folders.h"

namespace {

constexpr size_t rowCount = 5000;

struct Row {
    uint16_t id = 0;
    std::string name, description, icon;
    uint8_t star = 0;
    int attack = 0, life = 0;
    int64_t cost = 0;

    void init(const Zan_XmlNode& node) {
        node.read("id", id).read("name", name).read("description", description).read("icon", icon);
        node.read("star", star).read("attack", attack).read("life", life).read("cost", cost);
    }
};

std::string table() {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rows>\n";
    for (size_t id = 0; id < rowCount; ++id) {
        // Row 8, for example, gets star 1, attack 24, life 160 and cost 8000. The remainder keeps
        // star below 7, within its uint8_t.
        text += fmt::format(R"(<row id="{0}" name="岩角羊{0}" description="住在高山上的精灵，性情温和。" )"
                            R"(icon="head_{0}.png" star="{1}" attack="{2}" life="{3}" cost="{4}"/>)"
                            "\n",
                            id, id % 7, id * 3, id * 20, id * 1000);
    }
    return text + "</rows>\n";
}

/// All of it: reading the file, unscrambling, parsing, and filling the records.
void loadTable(benchmark::State& state) {
    const desktop::TemporaryFolder folder;
    // Only rows.xb is written, although readRows is asked for rows.xml; the row count check shows
    // whether the load found it.
    Zan_Aescypt::encrypt_xmlstream2file(table(), folder.path() / "rows.xb");
    const std::string file = folder.path() / "rows.xml";
    for (auto _ : state) {
        if (readRows<Row>(file, "rows|row").size() != rowCount) state.SkipWithError("rows are missing");
    }
}

void parseOnly(benchmark::State& state) {
    const std::string text = table();
    for (auto _ : state) {
        // Freeing each tree inside the loop keeps memory level, and its cost is part of the time.
        xmlFreeDoc(
            xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_RECOVER));
    }
}

const bench::Ratio loading("Loading a 5,000-row table / libxml2's bare parse", loadTable, parseOnly, 2);

}  // namespace
