/*
 * Times readFields, driven by the fields() lists, against a hand-written loop over the same
 * encoded bytes. The Ratio at namespace scope registers both sides before main runs, and
 * decoding() puts each in the same timed loop. HandReader repeats the order and widths of the
 * field lists, so the two must change together.
 */
#include "Common/net/Wire.h"
#include "bench/Bench.h"

namespace {

constexpr size_t recordCount = 1000;

struct Skill {
    uint8_t slot = 0;
    uint32_t value = 0;
    void fields(auto& io) { io(slot, value); }
};

struct Record {
    uint64_t id = 0;
    uint16_t type = 0, rank = 0, level = 0;
    uint32_t attack = 0;
    uint64_t life = 0, power = 0, experience = 0;
    std::string name;
    std::vector<Skill> skills;
    void fields(auto& io) { io(id, type, rank, level, attack, life, power, experience, name, skills); }
};

struct List {
    std::vector<Record> records;
    void fields(auto& io) { io(records); }
};

/// What one would write without field lists: it checks every length, but trusts the counts.
class HandReader {
public:
    explicit HandReader(std::span<const uint8_t> bytes) : rest_(bytes) {}

    void read(List& list) {
        list.records.resize(next<uint16_t>());
        for (Record& record : list.records) {
            record.id = next<uint64_t>();
            record.type = next<uint16_t>();
            record.rank = next<uint16_t>();
            record.level = next<uint16_t>();
            record.attack = next<uint32_t>();
            record.life = next<uint64_t>();
            record.power = next<uint64_t>();
            record.experience = next<uint64_t>();
            const size_t length = next<uint16_t>();
            if (rest_.size() < length) return;
            record.name.assign(reinterpret_cast<const char*>(rest_.data()), length);
            rest_ = rest_.subspan(length);
            record.skills.resize(next<uint16_t>());
            // Braces evaluate their items from left to right, so the slot is read before the
            // value; function arguments would not promise that.
            for (Skill& skill : record.skills) skill = {next<uint8_t>(), next<uint32_t>()};
        }
    }

private:
    template <class T>
    T next() {
        T value = 0;
        // A short read gives 0 and consumes nothing: with 3 bytes left, a uint32_t yields 0, yet a
        // uint16_t after it still takes two.
        if (rest_.size() < sizeof value) return value;
        std::memcpy(&value, rest_.data(), sizeof value);
        rest_ = rest_.subspan(sizeof value);
        return ByteOrder::swap(value);
    }

    std::span<const uint8_t> rest_;
};

bench::Work decoding(void (*decode)(SerBuffer&, List&)) {
    return [decode](benchmark::State& state) {
        // In HandReader's widths: 42 bytes of numbers, 2 + 9 for the name in UTF-8 and 2 + 3 * 5
        // for the skills, 70 in all.
        const Record record{1, 2, 3, 4, 5, 6, 7, 8, "岩角羊", {{1, 10}, {2, 20}, {3, 30}}};
        SerBuffer bytes;
        writeFields(bytes, List{std::vector(recordCount, record)});
        for (auto _ : state) {
            // Built anew in each pass, so that both sides pay for allocating the records.
            List list;
            bytes.seek(0);
            decode(bytes, list);
            benchmark::DoNotOptimize(list);
        }
    };
}

// The limit of 2 lets readFields take up to twice the loop's time.
const bench::Ratio listDecoding("Decoding a list of 1,000 records / a hand-written loop",
                                decoding([](SerBuffer& bytes, List& list) { readFields(bytes, list); }),
                                decoding([](SerBuffer& bytes, List& list) {
                                    HandReader(bytes.bytes()).read(list);
                                }),
                                2);

}  // namespace
