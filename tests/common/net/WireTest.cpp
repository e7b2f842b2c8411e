/*
 * Checks how field lists turn into bytes and back, and what a buffer does when a read runs short.
 * One record with many kinds of field is tied to a fixed byte sample, which several tests cut or
 * shorten. A short read reports failure but keeps what arrived whole, so the tests look at both
 * the result and the record. The last two tests go through send and check the framing and the
 * length limits.
 */
#include "Common/net/SocketClient.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::ElementsAre;

enum class Kind : int { item = 1, monster = 2 };

struct Gain {
    Kind kind{};
    int16_t change = 0;
    bool operator==(const Gain&) const = default;
    // The enum is an int in memory but travels as one byte, so a Gain takes three: {item, -2} is
    // 01 FFFE.
    void fields(auto& io) { io(wire::as<uint8_t>(kind), change); }
};

struct Everything {
    static constexpr MessageId id = 0x1234;
    bool flag = false;
    uint64_t number = 0;
    std::string name, empty;
    std::vector<Gain> gains;
    std::vector<uint8_t> few;
    std::map<uint8_t, uint32_t> slots;
    std::array<uint8_t, 2> two{};
    std::optional<uint16_t> tail;
    bool operator==(const Everything&) const = default;
    // One list serves both writing and reading, so its order is the order of the bytes. gains and
    // slots carry a two-byte count, few a one-byte count and two none; an unset tail writes
    // nothing.
    void fields(auto& io) {
        io(flag, number, name, empty, gains, wire::counted<uint8_t>(few), wire::Unused{2}, slots, two, tail);
    }
};

const Everything sample{true, 0x0102030405060708, "岩角羊", "",    {{Kind::item, -2}, {Kind::monster, 3}},
                        {7},  {{1, 9}},           {5, 6},   0xBEEF};
constexpr auto sampleHex =
    "01 0102030405060708 0009 E5B2A9E8A792E7BE8A 0000 0002 01FFFE 020003 01 07 0000 0001 01 00000009 0506 "
    "BEEF";

using Wire = GameTest;

TEST_F(Wire, OneFieldListWritesAndReadsEveryKindOfField) {
    EXPECT_EQ(hexOf(sample), sampleHex);
    EXPECT_EQ(decoded<Everything>(bytesOf(sampleHex)), sample);
}

TEST_F(Wire, ARecordCutAnywhereIsIncompleteUnlessOnlyItsOptionalTailIsMissing) {
    const SerBuffer whole = bytesOf(sampleHex);
    // The last two bytes are the tail. With both missing the record is complete; with one of them
    // left, or after an earlier cut, it is not.
    for (size_t length = 0; length < whole.bytes().size(); ++length) {
        SerBuffer cut;
        cut.append(whole.bytes().first(length));
        Everything record;
        EXPECT_EQ(readFields(cut, record), length == whole.bytes().size() - 2) << length;
    }
}

TEST_F(Wire, AShortRecordKeepsItsUnreadFieldsAndItsWholeElements) {
    Everything record = sample;
    // gains claims 65535 elements, but only one whole Gain and two bytes of the next follow.
    // Reading stops there, so few and slots keep the sample's values, and the claimed count must
    // not be reserved in advance.
    SerBuffer bytes = bytesOf("00 0000000000000001 0000 0000 FFFF 020005 01FF");
    EXPECT_FALSE(readFields(bytes, record));
    EXPECT_EQ(record.number, 1u);
    EXPECT_THAT(record.gains, ElementsAre(Gain{Kind::monster, 5}));
    EXPECT_LT(record.gains.capacity(), 100u);
    EXPECT_EQ(record.few, sample.few);
    EXPECT_EQ(record.slots, sample.slots);
}

struct Numbers {
    std::vector<uint16_t> ids;
    std::vector<int32_t> changes;
    void fields(auto& io) { io(ids, changes); }
};

// Lists of numbers, which are read whole at once, and of signed numbers, which are read one by one.
TEST_F(Wire, AListOfNumbersKeepsTheWholeNumbersThatCame) {
    // Where the count promises more than came, only whole numbers are kept: 0003 0001 0002 00
    // gives {1, 2}.
    const struct {
        const char* hex;
        bool complete;
        std::vector<uint16_t> ids;
        std::vector<int32_t> changes;
    } cases[] = {
        {"0002 0001 FFFF 0002 80000000 FFFFFFFE", true, {1, 0xFFFF}, {INT32_MIN, -2}},
        {"0000 0000", true, {}, {}},
        {"0003 0001 0002 00", false, {1, 2}, {}},
        {"0001 0009 0003 00000001 FFFFFFFE 0000", false, {9}, {1, -2}},
        {"FFFF 0001", false, {1}, {}},
    };
    for (const auto& [hex, complete, ids, changes] : cases) {
        SerBuffer bytes = bytesOf(hex);
        Numbers numbers;
        EXPECT_EQ(readFields(bytes, numbers), complete) << hex;
        EXPECT_EQ(numbers.ids, ids) << hex;
        EXPECT_EQ(numbers.changes, changes) << hex;
    }
}

TEST_F(Wire, AListReadWithoutKeepingItHandsOverItsWholeElements) {
    std::vector<Gain> taken;
    const auto take = wire::each<Gain>([&](const Gain& gain) { taken.push_back(gain); });
    SerBuffer bytes = bytesOf("0003 01FFFE 020003 01FF");
    WireReader reader(bytes);
    reader(take);
    EXPECT_FALSE(reader.complete());
    EXPECT_THAT(taken, ElementsAre(Gain{Kind::item, -2}, Gain{Kind::monster, 3}));
}

TEST_F(Wire, AFailedReadMovesNothing) {
    SerBuffer bytes = bytesOf("0005 616263");
    std::string text = "kept";
    EXPECT_FALSE(bytes.ReadString(text));
    EXPECT_EQ(text, "kept");
    // The length has been read and stays read, but the text has not. The three bytes left are too
    // few for a UINT32, and the next single byte is still 'a'.
    EXPECT_EQ(bytes.position(), 2u);

    uint32_t wide = 7;
    uint8_t narrow = 0;
    EXPECT_FALSE(bytes.ReadUINT32(wide));
    EXPECT_EQ(wide, 7u);
    EXPECT_TRUE(bytes.ReadUINT8(narrow));
    EXPECT_EQ(narrow, 'a');

    bytes.SkipUINT64();
    EXPECT_FALSE(bytes.ReadUINT8(narrow));
    EXPECT_FALSE(bytes.Read({&narrow, 1}));
}

// Every owner of a reply gets a copy of it, which shares the bytes with the others.
TEST_F(Wire, ACopyReadsFromItsOwnPlaceAndAWriteChangesOnlyTheBufferWritten) {
    SerBuffer reply = bytesOf("0102 03");
    uint8_t first = 0;
    ASSERT_TRUE(reply.ReadUINT8(first));
    SerBuffer copy = reply;
    const SerBuffer untouched = reply;
    uint16_t rest = 0;
    EXPECT_TRUE(copy.ReadUINT16(rest));
    EXPECT_EQ(rest, 0x0203);
    EXPECT_EQ(reply.position(), 1u);

    copy.WriteUINT8(4);
    reply.Write("a");
    // WriteEnd puts the total length, 6, over the first two bytes: 0102 becomes 0006, while 03 and
    // the added text stay.
    reply.WriteEnd();
    EXPECT_EQ(hexOf(copy), "010203 04");
    EXPECT_EQ(hexOf(reply), "0006 03 0001 61");
    EXPECT_EQ(hexOf(untouched), "010203");
    EXPECT_EQ(hexOf(SerBuffer{}), "");
}

TEST_F(Wire, ARequestIsFramedWithItsOwnLength) {
    send(EmptyMessage<10013>{});
    send(Everything{.name = std::string(273, 'x')});
    const auto requests = SocketClient::getInstance()->takeWaitingRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(hexOf(requests[0].buffer), "0005 00 271D");
    EXPECT_THAT(hexOf(requests[1].buffer).text, testing::StartsWith("012c001234"));
}

TEST_F(Wire, ARequestThatDoesNotFitItsLengthsIsNotSent) {
    // The 27 bytes are five of header and 22 of fields beside the name's characters. One character
    // more makes 65536, too much for a two-byte length, just as 256 entries are too many for the
    // one-byte count of few.
    constexpr size_t longestName = 65535 - 27;
    send(Everything{.name = std::string(longestName + 1, 'x')});
    send(Everything{.few = std::vector<uint8_t>(256)});
    EXPECT_THAT(sentIds(), ElementsAre());
    EXPECT_TRUE(logged("request 4660 is too long"));

    send(Everything{.name = std::string(longestName, 'x')});
    EXPECT_EQ(sent<Everything>().name.size(), longestName);
}

}  // namespace
