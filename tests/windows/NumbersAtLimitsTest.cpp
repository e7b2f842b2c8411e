// Numbers at their limits. Each id that is listened to, with the window that listens open, gets its real
// replies with every number field at once set to all ones, to the largest and to the smallest signed value
// of its width and to 1: first the fields of two bytes or more, then those of one. No screen may then show a
// figure that no count, price, level, time or ranking of the game takes: a negative one, or one of ten
// digits, which is past what a count shows before it goes over to 亿.
#include "desktop/journey/Screen.h"
#include "tests/windows/HostileServer.h"

namespace hostile {
namespace {

enum class Limit { allOnes, largestSigned, smallestSigned, one };
constexpr Limit limits[] = {Limit::allOnes, Limit::largestSigned, Limit::smallestSigned, Limit::one};

constexpr std::string_view nameOf(Limit limit) {
    constexpr std::string_view names[] = {"all ones", "the largest signed", "the smallest signed", "1"};
    return names[static_cast<size_t>(limit)];
}

void setNumber(Bytes& bytes, size_t at, size_t width, Limit limit) {
    for (size_t byte = 0; byte < width; ++byte) {
        uint8_t& value = bytes[at + byte];
        switch (limit) {
            case Limit::allOnes: value = 0xFF; break;
            case Limit::largestSigned: value = byte == 0 ? 0x7F : 0xFF; break;
            case Limit::smallestSigned: value = byte == 0 ? 0x80 : 0x00; break;
            case Limit::one: value = byte + 1 == width ? 1 : 0; break;
        }
    }
}

/// The reply with its numbers of one byte, or of more, at the limit.
Bytes atLimit(const Bytes& sample, const sandbox::WireLayout& layout, Limit limit, bool oneByte) {
    Bytes bytes = sample;
    for (const sandbox::WireLayout::Field& field : layout.fields) {
        if (field.kind == sandbox::WireLayout::Kind::number && (field.width == 1) == oneByte)
            setNumber(bytes, field.at, field.width, limit);
    }
    return bytes;
}

/// The first figure of the text that is negative or has ten digits or more. A minus after a digit or a Latin
/// letter joins, as in a date, a range or "vip-9".
std::optional<std::string> figureOutOfRange(std::string_view text) {
    constexpr size_t mostDigits = 9;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (size_t at = 0; at < text.size(); ++at) {
        if (!isDigit(text[at]) || (at > 0 && isDigit(text[at - 1]))) continue;
        size_t end = at;
        while (end < text.size() && isDigit(text[end])) ++end;
        const auto joins = [&](char c) {
            return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        };
        const bool negative = at > 0 && text[at - 1] == '-' && (at < 2 || !joins(text[at - 2]));
        if (negative || end - at > mostDigits)
            return std::string(text.substr(at - negative, end - at + negative));
        at = end;
    }
    return std::nullopt;
}

class NumbersAtLimits : public HostileServer, public testing::WithParamInterface<int> {
public:
    static constexpr int shares = 12;

protected:
    /// Each real reply of the id at each limit; a text that shows a figure out of range fails, once for each
    /// id and text.
    void tryLimits(MessageId id, std::string_view where) {
        for (const Bytes& sample : samplesOf(id)) {
            const sandbox::WireLayout* layout = layoutOf(sample);
            if (!layout) continue;
            for (const bool oneByte : {false, true}) {
                for (const Limit limit : limits) {
                    SocketClient::deliver({id, SerBuffer(atLimit(sample, *layout, limit, oneByte))});
                    journey_.runFrame();
                    judge(id, where, limit, oneByte);
                    if (!SocketClient::isAlive()) return;
                }
            }
            SocketClient::deliver({id, SerBuffer(sample)});
        }
    }

private:
    void judge(MessageId id, std::string_view where, Limit limit, bool oneByte) {
        for (const std::string& text : desktop::Screen().texts()) {
            const std::optional<std::string> figure = figureOutOfRange(text);
            if (!figure || !reported_.emplace(id, text).second) continue;
            ADD_FAILURE() << where << ", reply " << id << " with its " << (oneByte ? "one-byte" : "longer")
                          << " numbers at " << nameOf(limit) << ": " << *figure << " in \"" << text << "\"";
        }
    }

    std::set<std::pair<MessageId, std::string>> reported_;
};

TEST(FiguresOutOfRange, AreNegativeOrOfTenDigits) {
    for (const char* text :
         {"-1", "*-2", "[-1区]", "连杀：-1", "NO:4294967295", "(-596523 小时)", "2147483647天"})
        EXPECT_TRUE(figureOutOfRange(text)) << text;
    for (const char* text :
         {"2020-3-7  9: 5: 0", "1-10名", "999999999", "42亿", "Lv-", "攻击+60", "享受vip-9特权"})
        EXPECT_FALSE(figureOutOfRange(text)) << text;
}

TEST_P(NumbersAtLimits, NoWindowShowsAFigureOutOfRange) {
    forEachWindowId(shareOf(bench::everyWindow(), GetParam(), shares),
                    [this](const bench::WindowOpener& window, MessageId id) { tryLimits(id, window.name); });
}

TEST_P(NumbersAtLimits, TheHomePageShowsNoFigureOutOfRange) {
    for (const MessageId id : shareOf(homeIds(), GetParam(), shares)) {
        tryLimits(id, "the home page");
        if (!SocketClient::isAlive()) break;
        goHome();
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Shares, NumbersAtLimits, testing::Range(0, NumbersAtLimits::shares));

}  // namespace hostile
