// The treasure hunt and its twin, the turn table. Both run for a month from the player's first look.
#include "Common/Lookup.h"
#include "Common/xml/Zan_XmlFile.h"
#include "Game/events/data/LuckyRollMessages.h"
#include "Game/events/data/TreaHouseMessages.h"
#include "Game/events/data/Vey_ActivatyConfigure.h"
#include "Game/player/data/FunctionType.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

using Card = p_treaHouse_card;

constexpr uint16_t playPrice = 30;
constexpr uint16_t refreshPrice = 5000;
constexpr uint32_t markPerPlay = 10;
constexpr uint32_t boxThresholds[] = {50, 150, 300, 600, 1000};
constexpr uint16_t topCount = 20;
/// Places below these are listed, and win nothing.
constexpr uint16_t rewardedPlaces = 10;
constexpr uint8_t ringMultipliers[] = {2, 3, 4, 2, 1, 2, 1, 4, 1, 5, 3, 1};

/// The hunt opens to a player at the level that the activity table gives it.
uint16_t huntLevel() {
    // Worked out once, at the first call, and kept for the rest of the run. A file that can't be
    // read, or a table without this activity, gives level 1.
    static const uint16_t level = [] {
        const std::optional<Zan_XmlNode> root =
            Zan_XmlFile::readNodesFromFile("xml/activatys.xml", "activatys");
        const std::vector<Vey_ActivatyItem> items =
            root ? root->rows<Vey_ActivatyItem>("activaty") : std::vector<Vey_ActivatyItem>{};
        const Vey_ActivatyItem* item =
            findBy(items, &Vey_ActivatyItem::activatyType, FunctionType::kingTreasure);
        return item ? item->needLevel : uint16_t{1};
    }();
    return level;
}

constexpr uint8_t success = 1;
constexpr uint8_t notYet = 2;
constexpr uint8_t lacking = 3;
constexpr uint8_t outOfReach = 4;
constexpr uint8_t alreadyClaimed = 5;

constexpr Card prizes[] = {
    {.kind = Card::Kind::monster, .count = 1, .value = 4020},
    {.kind = Card::Kind::monster, .count = 1, .value = 5040},
    {.kind = Card::Kind::item, .count = 2, .value = 20011},
    {.kind = Card::Kind::item, .count = 1, .value = 22003},
    {.kind = Card::Kind::item, .count = 1, .value = 10401},
    {.kind = Card::Kind::item, .count = 5, .value = 35010},
    {.kind = Card::Kind::item, .count = 3, .value = 20035},
    {.kind = Card::Kind::diamonds, .value = 50},
    {.kind = Card::Kind::coins, .value = 30000},
    {.kind = Card::Kind::reputation, .value = 300},
    {.kind = Card::Kind::roleExp, .value = 500},
    {.kind = Card::Kind::gerExp, .value = 2000},
};

// Each draw is made from the whole prize table, so one board can hold the same prize several
// times. The table gives no positions, so the cell's own is set on the copy.
Card randomCard(Player& player, uint8_t pos) {
    Card card = prizes[player.random(0, std::ssize(prizes) - 1)];
    card.pos = pos;
    return card;
}

// What the hunt and the wheel share. The mark grows with the plays and decides both which boxes
// can be opened and where the player ranks. The stop time ends play and lets the places claim; the
// end time closes the event.
struct Game {
    TreasureTerms terms{.oneTimeNeedGold = playPrice, .refreshNeedCoin = refreshPrice};
    std::vector<Card> cards;
    uint32_t mark = 0;
    std::vector<uint8_t> openedBoxes;
    bool hasRankReward = false;

    void open(Player& player, size_t cells) {
        terms.freeTimes = 3;
        terms.stopTime = player.now() + 30 * secondsPerDay;
        terms.endTime = terms.stopTime + secondsPerDay;
        // A veteran starts at 180, past the boxes at 50 and 150, with box 1 already open, so box 2
        // is there to be opened at once.
        mark = player.isVeteran() ? 180 : 0;
        if (player.isVeteran()) openedBoxes = {1};
        cards.resize(cells);
        deal(player);
    }
    void fields(auto& io) {
        io(terms.freeTimes, terms.stopTime, terms.endTime, cards, mark, openedBoxes, hasRankReward);
    }

    /// Play stops now, and the event ends in a few seconds.
    void endSoon(Player& player) {
        // A list sent after this shows the reward stage, because play counts as open only before
        // the stop time.
        terms.stopTime = player.now();
        terms.endTime = player.now() + 3;
    }
    /// Play stops now, and the places may claim their rewards for a day.
    void stopPlay(Player& player) {
        terms.stopTime = player.now();
        terms.endTime = player.now() + secondsPerDay;
    }

    void deal(Player& player) {
        // Positions count from 1, so index i holds position i + 1; the hunt's start and the
        // refills keep to this.
        for (uint8_t pos = 1; Card & card : cards) card = randomCard(player, pos++);
    }

    uint8_t refresh(Player& player) {
        if (!spend(player, Currency::coins, refreshPrice)) return lacking;
        deal(player);
        return success;
    }

    // Takes the price of a whole batch at once. Ten explores with three free ones left cost 7 * 30
    // = 210 diamonds and add 10 * 10 = 100 to the mark, as free plays count too.
    uint8_t pay(Player& player, int plays, int freePlays) {
        if (player.now() >= terms.stopTime) return outOfReach;
        freePlays = std::min<int>(freePlays, terms.freeTimes);
        if (!spend(player, Currency::diamonds, (plays - freePlays) * playPrice)) return lacking;
        // Changed only after the payment has gone through, so a refused batch leaves the free
        // plays and the mark as they were.
        terms.freeTimes -= freePlays;
        mark += plays * markPerPlay;
        return success;
    }

    /// Pays out a cell, and answers it and the one that takes its place.
    std::pair<Card, Card> play(Player& player, uint8_t multiplier) {
        Card& cell = cards[player.random(0, std::ssize(cards) - 1)];
        // The old card is kept while the refill takes over its position, which is read before the
        // cell is overwritten. The cell is a reference, so the pair returned below carries the
        // refill.
        const Card hit = std::exchange(cell, randomCard(player, cell.pos));
        RewardTempleteValue prize = hit.prize();
        prize.number *= multiplier;
        grant(player, prize);
        return {hit, cell};
    }

    uint8_t boxesReached() const {
        // As the thresholds ascend, the count is also the highest box number reached: a mark of
        // 180 gives 2.
        return static_cast<uint8_t>(
            std::ranges::count_if(boxThresholds, [&](uint32_t need) { return mark >= need; }));
    }

    // The number must lie between 1 and 5, which the callers see to. Box 3 needs a mark of 300 and
    // pays 60000 coins and three of the item.
    static TreasureBaseBox box(uint8_t number) {
        return {number,
                boxThresholds[number - 1],
                {.coin = number * 20000u, .items = {{.typeID = 22002, .count = number}}}};
    }

    uint8_t openBox(Player& player, uint8_t number) {
        // Rules out 0, which would index before the first threshold, and anything above 5, since
        // boxesReached goes no higher. The number is noted before the reward is granted, so a
        // second request for the same box is refused.
        if (number < 1 || number > boxesReached() || contains(openedBoxes, number)) return lacking;
        openedBoxes.push_back(number);
        grant(player, box(number).reward);
        return success;
    }

    /// The town's twenty, each with a value of their own, and the player among them where his value puts
    /// him: those below move down a place, and the last drops off the list.
    TreasureRanking ranking(Player& player) const {
        // Rank 0 stands for not placed. It stays so when the mark is below 100, the value of the
        // last townsperson, and the reply still carries the player's mark and name.
        TreasureRanking reply{success, {.mark = mark, .name = trainer(player).name}};
        uint16_t next = 1;
        for (uint16_t rank = 1; rank <= topCount; ++rank) {
            // Values fall toward 100: the first townsperson has 100 + 19 * 19 * 10 = 3710, the
            // 17th 190, the 18th 140. A player with 180 takes rank 18, the 18th townsperson moves
            // to 19 and the 20th drops off.
            const uint32_t placesBelow = topCount - next;
            p_treaHouse_ranker entry{
                1, rank, 100 + placesBelow * placesBelow * markPerPlay, townsperson(next).name, {}};
            // The rank test lets the player in only once, since his mark also beats those below
            // him. A tie goes to him.
            const bool own = reply.self.rank == 0 && mark >= entry.mark;
            if (own) {
                entry.mark = mark;
                entry.name = reply.self.name;
            } else {
                ++next;
            }
            // Rank 1 gets 240000 coins and 1050 gold, rank 10 gets 150000 and 600.
            if (rank <= rewardedPlaces)
                entry.reward = {.coin = 50000 + (topCount - rank) * 10000u,
                                .gold = 100 + (topCount - rank) * 50u};
            // Copied after the reward is filled in, because claimRankReward pays what this entry
            // holds.
            if (own) reply.self = entry;
            reply.top.push_back(entry);
        }
        return reply;
    }

    TreasureRankReward claimRankReward(Player& player) {
        const p_treaHouse_ranker self = ranking(player).self;
        // Plays are refused from the stop time on, so by now the mark no longer grows and the
        // place is settled.
        if (player.now() <= terms.stopTime) return {notYet};
        if (self.rank == 0 || self.rank > rewardedPlaces) return {outOfReach};
        // Tested last, because the exchange sets the flag: a claim refused for its time or place
        // must not use it up.
        if (std::exchange(hasRankReward, true)) return {alreadyClaimed};
        grant(player, self.reward);
        return {success, static_cast<uint8_t>(self.rank), self.reward};
    }
};

/// The hunt's board also has a lamp burst, which goes on to two more cells, and a double for the next prize.
constexpr Card lampBurst{.type = Card::Type::lampBurst, .kind = Card::Kind::item, .count = 1, .value = 20011};
constexpr Card nextDouble{
    .type = Card::Type::nextDouble, .kind = Card::Kind::item, .count = 1, .value = 20011};

struct Hunt : Game {
    static constexpr auto name = "treasureHunt";
    uint8_t multiplier = 1;

    void start(Player& player) {
        open(player, 16);
        // The special cards go in after open, which deals all sixteen cells and would overwrite
        // them. Each replaces a whole card, so its position is set again: index 2 is position 3,
        // index 9 is position 10.
        cards[2] = lampBurst;
        cards[2].pos = 3;
        cards[9] = nextDouble;
        cards[9].pos = 10;
    }

    std::vector<TreaHouseOpenedBox> opened() const {
        std::vector<TreaHouseOpenedBox> boxes;
        for (const uint8_t number : openedBoxes) boxes.push_back({number});
        return boxes;
    }

    TreaHouseExploreResult explore(Player& player, int times) {
        // Braces evaluate from left to right, so the mark and the boxes are read after the payment
        // has raised them. A refused payment leaves the explores empty.
        TreaHouseExploreResult reply{pay(player, times, times), mark, boxesReached()};
        for (int i = 0; i < times && reply.result == success; ++i)
            reply.explores.push_back(exploreOnce(player));
        return reply;
    }

    /// The first explore of a game hits the lamp burst, the second the double.
    p_treaHouse_card_oneTime exploreOnce(Player& player) {
        p_treaHouse_card_oneTime result;
        // Finds the first special in board order, so the lamp burst at index 2 comes before the
        // double at index 9. Refills come from the prize table, so a special that is hit doesn't
        // return that way.
        const auto special =
            std::ranges::find_if(cards, [](const Card& card) { return card.type != Card::Type::prize; });
        if (special != cards.end() && special->type == Card::Type::lampBurst) {
            // Recorded without a grant of its own; the prizes come from the two cells taken after
            // it. This explore therefore answers three hits and three refills, in matching order.
            result.hits.push_back(std::exchange(*special, randomCard(player, special->pos)));
            result.refills.push_back(*special);
            for (int more = 0; more < 2; ++more) take(player, result);
        } else if (special != cards.end()) {
            result.hits.push_back(std::exchange(*special, randomCard(player, special->pos)));
            result.refills.push_back(*special);
            multiplier = 2;
        } else {
            take(player, result);
        }
        return result;
    }

    void take(Player& player, p_treaHouse_card_oneTime& result) {
        // The exchange hands the held multiplier to this one play and resets it to 1, so a double
        // can't serve twice.
        const auto [hit, refill] = play(player, std::exchange(multiplier, 1));
        result.hits.push_back(hit);
        result.refills.push_back(refill);
    }
};

struct Wheel : Game {
    static constexpr auto name = "turnTable";
    void start(Player& player) { open(player, 12); }

    std::vector<LuckyRollCard> board() const {
        std::vector<LuckyRollCard> cells;
        for (const Card& card : cards) cells.push_back({card});
        return cells;
    }

    std::vector<p_baseBoxInfo> boxes() const {
        std::vector<p_baseBoxInfo> rows;
        for (uint8_t number = 1; number <= std::size(boxThresholds); ++number)
            rows.push_back({box(number), contains(openedBoxes, number)});
        return rows;
    }

    /// Only a single spin can be free.
    LuckyRollSpins spin(Player& player, int times) {
        // The comparison becomes the number of free plays allowed, 1 or 0, so ten spins cost the
        // full 300 diamonds even while free ones remain.
        LuckyRollSpins reply{pay(player, times, times == 1), mark};
        for (int i = 0; i < times && reply.result == success; ++i) {
            // The index is drawn, not the number, so a number that fills more places has more
            // chances: 1 has four of the twelve, 5 has one.
            const uint8_t multiplier = ringMultipliers[player.random(0, std::ssize(ringMultipliers) - 1)];
            const auto [hit, refill] = play(player, multiplier);
            reply.spins.push_back({{{hit}}, {{refill}}, multiplier});
        }
        return reply;
    }
};

Hunt& hunt(Player& player) {
    return player.state<Hunt>();
}

Wheel& wheel(Player& player) {
    return player.state<Wheel>();
}

TreaHouseListReply huntList(Player& player) {
    using enum TreaHouseListReply::State;
    const Hunt& game = hunt(player);
    return TreaHouseListReply{player.now() < game.terms.stopTime ? open : rewardStage,
                              game.terms,
                              game.boxesReached(),
                              game.opened(),
                              game.cards,
                              1};
}

LuckyRollListReply wheelList(Player& player) {
    const Wheel& game = wheel(player);
    return LuckyRollListReply{
        .cards = game.board(), .terms = game.terms, .baseBoxes = game.boxes(), .mark = game.mark};
}

}  // namespace

void serveTreasureHunt(Server& server) {
    server.answer([](Player& player, const TreaHouseIsOpen&) {
        // Checked against the end time and not the stop time, so the hunt still counts as open
        // while the places claim their rewards.
        const bool open = player.now() < hunt(player).terms.endTime && trainer(player).level >= huntLevel();
        return TreaHouseIsOpenResult{open ? success : notYet};
    });
    server.answer([](Player& player, const TreaHouseGetList&) { return huntList(player); });
    server.answer([](Player&, const TreaHouseGetBaseBoxes&) {
        TreaHouseBaseBoxesReply reply;
        for (uint8_t number = 1; number <= std::size(boxThresholds); ++number)
            reply.value.push_back(Game::box(number));
        return reply;
    });
    // The place that the page shows moves with the explore value, as the top list's does: the ranking goes
    // out before the explores that changed it.
    server.answer([](Player& player, const TreaHouseExploreOne&) {
        TreaHouseExploreOneResult result{hunt(player).explore(player, 1)};
        player.push(TreaHouseRankInfoReply{hunt(player).ranking(player)});
        return result;
    });
    server.answer([](Player& player, const TreaHouseExploreTen&) {
        TreaHouseExploreTenResult result{hunt(player).explore(player, 10)};
        player.push(TreaHouseRankInfoReply{hunt(player).ranking(player)});
        return result;
    });
    server.answer([](Player& player, const TreaHouseRefresh&) {
        return TreaHouseRefreshResult{hunt(player).refresh(player), hunt(player).cards};
    });
    server.answer([](Player& player, const TreaHouseOpenBaseBox& request) {
        return TreaHouseOpenBaseBoxResult{hunt(player).openBox(player, request.value), hunt(player).opened()};
    });
    server.answer([](Player& player, const TreaHouseGetRankInfo&) {
        return TreaHouseRankInfoReply{hunt(player).ranking(player)};
    });
    server.answer([](Player& player, const TreaHouseGetRankReward&) {
        return TreaHouseRankRewardResult{hunt(player).claimRankReward(player)};
    });
    server.offerPush("treasure-hunt-ends", [](Player& player) {
        hunt(player).endSoon(player);
        player.push(huntList(player));
        player.push(TreaHouseChangeState{});
    });
}

void serveTurnTable(Server& server) {
    server.answer([](Player& player, const LuckyRollGetList&) { return wheelList(player); });
    // The wheel's place moves with the luck value as the hunt's does.
    server.answer([](Player& player, const LuckyRollExploreOne&) {
        LuckyRollExploreOneResult result{wheel(player).spin(player, 1)};
        player.push(LuckyRollRankInfoReply{wheel(player).ranking(player)});
        return result;
    });
    server.answer([](Player& player, const LuckyRollExploreTen&) {
        LuckyRollExploreTenResult result{wheel(player).spin(player, 10)};
        player.push(LuckyRollRankInfoReply{wheel(player).ranking(player)});
        return result;
    });
    server.answer([](Player& player, const LuckyRollRefresh&) {
        return LuckyRollRefreshResult{wheel(player).refresh(player), wheel(player).board()};
    });
    server.answer([](Player& player, const LuckyRollOpenBaseBox& request) {
        // The box is opened before the boxes are listed, so the same answer already shows it as
        // open.
        return LuckyRollOpenBaseBoxResult{wheel(player).openBox(player, request.value),
                                          wheel(player).boxes()};
    });
    server.answer([](Player& player, const LuckyRollGetRankInfo&) {
        return LuckyRollRankInfoReply{wheel(player).ranking(player)};
    });
    server.answer([](Player& player, const LuckyRollGetRankReward&) {
        return LuckyRollRankRewardResult{wheel(player).claimRankReward(player)};
    });
    server.offerPush("turn-table-stops", [](Player& player) {
        wheel(player).stopPlay(player);
        player.push(wheelList(player));
        player.push(LuckyRollChangeState{});
    });
    server.offerPush("turn-table-ends", [](Player& player) {
        wheel(player).endSoon(player);
        player.push(wheelList(player));
        player.push(LuckyRollChangeState{});
    });
}

}  // namespace sandbox
