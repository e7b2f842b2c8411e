// The card event: nine prizes dealt at the first look, open for a week. The first pick is free, each
// further one costs diamonds by the number of cards already won; which prize a card holds is decided at
// the pick, among those still on the table.
#include "Game/events/data/DedovodadeMessages.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

constexpr uint32_t eventDays = 7;
constexpr uint32_t activityID = 5061;
constexpr uint8_t success = 1, alreadyWon = 2, lacking = 3, over = 4;

const Zan_RewardData prizes[] = {
    {.coin = 50000},     {.gold = 188},
    {.reputation = 300}, {.items = {{.typeID = 20011, .count = 3}}},
    {.gerExp = 20000},   {.items = {{.typeID = 10101, .count = 1}}},
    {.coin = 200000},    {.gers = {{.typeID = 4010}}},
    {.gold = 520},
};

struct CardTable {
    static constexpr auto name = "cardEvent";
    uint32_t endTime = 0;
    /// By table position; each holds its prize's index, and whether it was won.
    std::vector<std::pair<uint8_t, bool>> cards;
    void fields(auto& io) { io(endTime, cards); }

    int won() const {
        return static_cast<int>(std::ranges::count_if(cards, [](const auto& card) { return card.second; }));
    }
};

CardTable& table(Player& player) {
    CardTable& cards = player.state<CardTable>();
    if (cards.endTime == 0) {
        cards.endTime = player.now() + eventDays * secondsPerDay;
        for (uint8_t prize = 0; prize < std::size(prizes); ++prize) cards.cards.emplace_back(prize, false);
    }
    return cards;
}

std::vector<Vey_TvCard_Info> cardsOf(const CardTable& cards) {
    std::vector<Vey_TvCard_Info> shown;
    for (const auto& [prize, isWon] : cards.cards)
        shown.push_back({static_cast<int8_t>(isWon ? 1 : 0), prizes[prize]});
    return shown;
}

/// Diamonds for the pick after that many won; the first is free.
uint32_t priceAfter(int won) {
    return won == 0 ? 0 : static_cast<uint32_t>(20 * won);
}

TvCardInfoReply describe(Player& player) {
    const CardTable& cards = table(player);
    TvCardInfoReply reply{activityID, cards.endTime, cardsOf(cards)};
    for (int won = 0; won < std::ssize(cards.cards); ++won) reply.prices.push_back({.gold = priceAfter(won)});
    return reply;
}

TvCardSelectReply pick(Player& player, const TvCardSelect& request) {
    CardTable& cards = table(player);
    if (player.now() >= cards.endTime) return {over};
    const int position = request.value;
    if (position < 1 || position > std::ssize(cards.cards) || cards.cards[position - 1].second)
        return {alreadyWon};
    if (!spend(player, Currency::diamonds, priceAfter(cards.won()))) return {lacking};
    // The prize comes from any card still face down, and the two change places.
    std::vector<size_t> open;
    for (size_t index = 0; index < cards.cards.size(); ++index) {
        if (!cards.cards[index].second) open.push_back(index);
    }
    const size_t chosen = open[static_cast<size_t>(player.random(0, std::ssize(open) - 1))];
    std::swap(cards.cards[chosen].first, cards.cards[position - 1].first);
    cards.cards[position - 1].second = true;
    const Zan_RewardData& prize = prizes[cards.cards[position - 1].first];
    grant(player, prize);
    TvCardSelectReply reply{success, cardsOf(cards)};
    reply.won = {1, prize};
    return reply;
}

}  // namespace

void serveCardEvent(Server& server) {
    server.answer([](Player& player, const TvCardInfo&) { return describe(player); });
    server.answer(pick);
}

}  // namespace sandbox
