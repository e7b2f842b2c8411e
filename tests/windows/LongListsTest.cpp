// No reply holds the game for more than a frame or two, whatever lengths the frame allows. Each id that is
// listened to, with the window that listens open, gets replies whose lists are as long as a count goes, of
// one entry again and again and of entries that all differ, and the handler and the frame after it must be
// done within the time of a few frames.
#include <chrono>
#include <ctime>

#include "Game/player/data/Zan_TeamData.h"
#include "engine/scene/Director.h"
#include "sandbox/player/Townsfolk.h"
#include "tests/windows/HostileServer.h"

namespace hostile {
namespace {

/// The game thread's own time: a machine that is busy with other work does not make a handler slow.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock>;
    static time_point now() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return time_point(std::chrono::seconds(time.tv_sec) + duration(time.tv_nsec));
    }
};

constexpr size_t longestCount = 65'535;
/// Elements of up to this many bytes fill a longest count; a list of larger ones gets as many as fit.
constexpr size_t roomPerElement = 16;
/// What the handler and the next frame may take in the game as it ships. Unoptimised and under the sanitizers
/// the same work takes 10 to 50 times as long, and there the bound is ten times as long: with three of these
/// tests at once beside other work, every one of some 600 kinds takes under 0.7 s there and all but three
/// under 0.5 s (the slowest the home's two task lists and the friends' list; the monster list under the
/// partners' window, which orders every monster, 0.4 to 0.5 s), and a whole check, one test for each core,
/// has made a kind a third slower again; a card or a node for each element, or a look-up for each entry among
/// all the others, takes many seconds.
#if defined(__OPTIMIZE__)
constexpr auto mostTime = std::chrono::milliseconds(100);
#else
constexpr auto mostTime = std::chrono::milliseconds(100) * 10;
#endif

/// Where a list may begin: at the first bytes, at the end, and wherever the real reply holds a count that
/// its bytes could carry.
std::vector<size_t> countPlaces(const Bytes& sample) {
    constexpr size_t leading = 4;
    constexpr size_t most = 7;
    std::vector<size_t> places;
    for (size_t at = 0; at <= std::min(leading, sample.size()); ++at) places.push_back(at);
    for (size_t at = leading + 1; at + 2 <= sample.size() && places.size() < most; ++at) {
        const size_t count = sample[at] << 8 | sample[at + 1];
        if (count > 0 && count <= sample.size() - at - 2) places.push_back(at);
    }
    if (places.back() != sample.size()) places.push_back(sample.size());
    return places;
}

/// The reply up to the place, a count of 65,535, and what followed the real count again and again: where the
/// list is the last field, its elements are the real ones. Where the real count's elements take more than
/// their room, the count is as many of them as fit, and they follow whole, so that the reply is not cut
/// short.
Bytes withLongList(const Bytes& sample, size_t at) {
    constexpr size_t room = longestCount * roomPerElement;
    Bytes bytes(sample.begin(), sample.begin() + static_cast<ptrdiff_t>(at));
    const Bytes tail(sample.begin() + static_cast<ptrdiff_t>(std::min(at + 2, sample.size())), sample.end());
    const size_t realCount = at + 2 <= sample.size() ? sample[at] << 8 | sample[at + 1] : 0;
    if (realCount > 0 && tail.size() > realCount * roomPerElement) {
        const size_t copies = std::max<size_t>(1, room / tail.size());
        const size_t count = std::min(longestCount, copies * realCount);
        bytes.push_back(static_cast<uint8_t>(count >> 8));
        bytes.push_back(static_cast<uint8_t>(count));
        for (size_t copy = 0; copy < copies; ++copy) bytes.insert(bytes.end(), tail.begin(), tail.end());
        return bytes;
    }
    bytes.push_back(0xFF);
    bytes.push_back(0xFF);
    Bytes filler = tail.empty() ? Bytes(1) : tail;
    // Doubled, so that a tail of a few bytes does not take a million steps.
    while (filler.size() < room) {
        const Bytes copy = filler;
        filler.insert(filler.end(), copy.begin(), copy.end());
    }
    bytes.insert(bytes.end(), filler.begin(), filler.begin() + static_cast<ptrdiff_t>(room));
    return bytes;
}

/// The elements of a long list of different entries take up to this many bytes each: a name and a
/// number are longer with the copy's number in them.
constexpr size_t roomPerDistinctElement = 64;
/// Of the lists in a reply, so many are lengthened, one at a time.
constexpr size_t mostDistinctLists = 6;

uint64_t readNumber(const Bytes& bytes, size_t at, size_t width) {
    uint64_t value = 0;
    for (size_t byte = 0; byte < width; ++byte) value = value << 8 | bytes[at + byte];
    return value;
}

void appendNumber(Bytes& bytes, uint64_t value, size_t width) {
    for (size_t byte = width; byte-- > 0;) bytes.push_back(static_cast<uint8_t>(value >> (byte * 8)));
}

/// The bytes from `from` to `to`, an element of a list, as its copy'th different one: the copy's number
/// added to each of its numbers of two bytes or more (ids, and times and amounts with them) and after each
/// of its texts (names). Numbers of one byte stay, since kinds and results that a field list may follow
/// are such, and so do the counts of the lists in it.
Bytes distinctCopy(const Bytes& sample, const sandbox::WireLayout& layout, size_t from, size_t to,
                   uint32_t copy) {
    using Kind = sandbox::WireLayout::Kind;
    Bytes bytes;
    size_t done = from;
    auto field = std::ranges::lower_bound(layout.fields, from, {}, &sandbox::WireLayout::Field::at);
    for (; field != layout.fields.end() && field->at < to; ++field) {
        if (field->kind == Kind::list || (field->kind == Kind::number && field->width < 2)) continue;
        bytes.insert(bytes.end(), sample.begin() + static_cast<ptrdiff_t>(done),
                     sample.begin() + static_cast<ptrdiff_t>(field->at));
        if (field->kind == Kind::number) {
            appendNumber(bytes, readNumber(sample, field->at, field->width) + copy, field->width);
            done = field->at + field->width;
            continue;
        }
        const size_t length = readNumber(sample, field->at, field->width);
        const auto text = sample.begin() + static_cast<ptrdiff_t>(field->at + field->width);
        const std::string mark = std::to_string(copy);
        appendNumber(bytes, length + mark.size(), field->width);
        bytes.insert(bytes.end(), text, text + static_cast<ptrdiff_t>(length));
        bytes.insert(bytes.end(), mark.begin(), mark.end());
        done = field->at + field->width + length;
    }
    bytes.insert(bytes.end(), sample.begin() + static_cast<ptrdiff_t>(done),
                 sample.begin() + static_cast<ptrdiff_t>(to));
    return bytes;
}

/// The reply with the list as long as its count goes, or as fits, each element different from the others:
/// the real ones in turn, each time made different.
Bytes withDistinctList(const Bytes& sample, const sandbox::WireLayout& layout,
                       const sandbox::WireLayout::List& list) {
    const sandbox::WireLayout::Field& count = layout.fields[list.field];
    const size_t elements = list.elements.size();
    const size_t perElement = (list.end - list.elements.front()) / elements + 1;
    const size_t countGoes = count.width < 2 ? 0xFF : longestCount;
    const size_t length =
        std::min(countGoes, std::max<size_t>(1, longestCount * roomPerDistinctElement / perElement));
    Bytes bytes(sample.begin(), sample.begin() + static_cast<ptrdiff_t>(count.at));
    appendNumber(bytes, length, count.width);
    for (size_t copy = 0; copy < length; ++copy) {
        const size_t element = copy % elements;
        const size_t end = element + 1 < elements ? list.elements[element + 1] : list.end;
        const Bytes made = distinctCopy(sample, layout, list.elements[element], end, copy);
        bytes.insert(bytes.end(), made.begin(), made.end());
    }
    bytes.insert(bytes.end(), sample.begin() + static_cast<ptrdiff_t>(list.end), sample.end());
    return bytes;
}

/// The lists of the reply that have elements, but those in any other element of a list than its first,
/// which are of the same kind as the first's.
std::vector<const sandbox::WireLayout::List*> distinctPlaces(const sandbox::WireLayout& layout) {
    const auto isInFirstElements = [&](const sandbox::WireLayout::List& list) {
        const size_t at = layout.fields[list.field].at;
        return std::ranges::all_of(layout.lists, [&](const sandbox::WireLayout::List& outer) {
            if (&outer == &list || outer.elements.empty() || at < outer.elements.front() || at >= outer.end)
                return true;
            return at < (outer.elements.size() > 1 ? outer.elements[1] : outer.end);
        });
    };
    std::vector<const sandbox::WireLayout::List*> places;
    for (const sandbox::WireLayout::List& list : layout.lists) {
        if (places.size() < mostDistinctLists && !list.elements.empty() && isInFirstElements(list))
            places.push_back(&list);
    }
    return places;
}

class LongLists : public HostileServer, public testing::WithParamInterface<int> {
public:
    static constexpr int shares = 24;

protected:
    /// Some replies come only when the player asks for something that no window asks for on opening, or when
    /// others play: another player's team, and the other players' blows at either boss. Their real replies
    /// are asked for here, so that their lists are lengthened too.
    LongLists() {
        const uint32_t rival = sandbox::townsperson(0).roleId;
        Zan_TeamData::getInstance()->cs_ger_view_other(rival);
        journey_.waitForReplies();
        goHome();
        Zan_TeamData::getInstance()->cs_team_view_other(rival);
        journey_.waitForReplies();
        goHome();
        for (const char* push : {"hula-hits", "nanm-hits"}) journey_.sandbox().push(push);
        journey_.waitForReplies();
        heard_.clear();
    }

    ~LongLists() override {
        std::vector<std::pair<Clock::duration, MessageId>> slowest;
        for (const auto& [id, time] : slowest_) slowest.emplace_back(time, id);
        std::ranges::sort(slowest, std::greater{});
        slowest.resize(std::min<size_t>(slowest.size(), 10));
        std::string figures;
        for (const auto& [time, id] : slowest)
            figures += fmt::format(" {}:{:.1f}", id, std::chrono::duration<double, std::milli>(time).count());
        RecordProperty("slowest", figures);
        std::cout << "slowest (id:ms):" << figures << "\n";
    }

    /// Each long list in the id's replies, one at a time: of one entry again and again, and of different
    /// entries, whose ids and names a look-up or a merge has to tell apart. A time over the limit is taken
    /// again, since a busy machine may have held the frame; a handler that has held the game for many times
    /// the limit is not tried at its other lists, since no busy machine did that and each try would take as
    /// long again.
    void lengthen(MessageId id) {
        SCOPED_TRACE(id);
        constexpr int tries = 5;
        constexpr int farOver = 10;
        Clock::duration& longest = slowest_[id];
        const auto holds = [&](const Bytes& reply, std::string_view what, size_t at) {
            Clock::duration time = Clock::duration::max();
            for (int tried = 0; tried < tries && time > mostTime; ++tried) {
                time = std::min(time, timed(id, reply));
                if (time > mostTime * farOver) break;
            }
            EXPECT_LE(time, mostTime) << what << " at byte " << at;
            longest = std::max(longest, time);
            return SocketClient::isAlive() && time <= mostTime * farOver;
        };
        std::vector<Bytes> samples = samplesOf(id);
        samples.erase(std::unique(samples.begin(), samples.end()), samples.end());
        for (const Bytes& sample : samples) {
            for (const size_t at : countPlaces(sample)) {
                if (!holds(withLongList(sample, at), "a longest count", at)) return;
            }
            const sandbox::WireLayout* layout = layoutOf(sample);
            if (!layout) continue;
            for (const sandbox::WireLayout::List* list : distinctPlaces(*layout)) {
                const size_t at = layout->fields[list->field].at;
                if (!holds(withDistinctList(sample, *layout, *list), "a long list of different entries", at))
                    return;
            }
        }
    }

    std::map<MessageId, Clock::duration> slowest_;

private:
    Clock::duration timed(MessageId id, const Bytes& fields) {
        SerBuffer bytes(fields);
        const auto start = Clock::now();
        SocketClient::deliver({id, std::move(bytes)});
        journey_.runFrame();
        return Clock::now() - start;
    }
};

TEST_P(LongLists, NoReplyToAnOpenWindowHoldsTheGame) {
    forEachWindowId(shareOf(bench::everyWindow(), GetParam(), shares),
                    [this](const bench::WindowOpener&, MessageId id) { lengthen(id); });
}

TEST_P(LongLists, NoReplyToTheHomePageHoldsTheGame) {
    const auto screen = [] {
        return std::pair(engine::runningScene(), engine::runningScene()->getChildren().size());
    };
    const auto home = screen();
    for (const MessageId id : shareOf(homeIds(), GetParam(), shares)) {
        lengthen(id);
        if (!SocketClient::isAlive()) break;
        // A reply may have opened something over the home page, or left it for another scene.
        if (screen() != home) goHome();
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Shares, LongLists, testing::Range(0, LongLists::shares));

}  // namespace hostile
