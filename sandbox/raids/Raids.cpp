// The four raids between two wars: battles left, prices, and the boxes of the veteran's last victories.
#include "Game/raids/data/DragonMessages.h"
#include "Game/raids/data/GalacticaMessages.h"
#include "Game/raids/data/KarosMessages.h"
#include "Game/raids/data/TwinsMessages.h"
#include "sandbox/Server.h"
#include "sandbox/player/Townsfolk.h"

namespace sandbox {
namespace {

constexpr int16_t dailyBattles = 3;
constexpr int32_t prices[] = {20, 40, 60, 100, 150};
constexpr RaidPurchases nothingBought{.made = 0, .left = std::size(prices)};
constexpr int32_t winGas = 5000;
constexpr uint32_t secondsPerWeek = 7 * 24 * 3600;
constexpr int32_t homeServer = 1;

int16_t planeLevel(const Player& player) {
    return player.isVeteran() ? 3 : 1;
}

std::vector<int32_t> priceList() {
    return {std::begin(prices), std::end(prices)};
}

CampRaidInfoReply campInfo(Player& player, const RaidNoFields&) {
    return {dailyBattles, nothingBought, planeLevel(player), priceList(), winGas};
}

CarlosRelicInfoReply dragonInfo(Player& player, const RaidNoFields&) {
    CarlosRelicInfoReply info{.battleTimes = dailyBattles,
                              .buyNeedGold = prices[0],
                              .buyLeft = nothingBought.left,
                              .planeLevel = planeLevel(player)};
    if (player.isVeteran()) {
        info.boxes = {.rank = 4, .texts = {"史诗宝箱", "史诗宝箱", "史诗宝箱"}, .costs = {0, 50, 100}};
        info.canOpen = {1, 1, 1};
    }
    return info;
}

std::vector<Vey_Twins_Rank_Del> twinsRanking(Player& player) {
    std::vector<Vey_Twins_Rank_Del> ranks;
    for (const Townsperson& member :
         {townsperson(3), asTownsperson(player), townsperson(12), townsperson(20)}) {
        ranks.push_back({{static_cast<int32_t>(member.roleId), homeServer},
                         static_cast<int16_t>(member.level),
                         member.name,
                         static_cast<int64_t>(member.fightPower * 12)});
    }
    return ranks;
}

TwinsInfoReply twinsInfo(Player& player, const RaidNoFields&) {
    TwinsInfoReply info{
        .battleTimes = dailyBattles, .purchases = nothingBought, .prices = priceList(), .display = 1};
    if (player.isVeteran()) {
        info.boxRank = 2;
        info.boxes = {{.id = 1, .level = info.boxRank}};
        info.ranks = twinsRanking(player);
    }
    return info;
}

/// A default war base info says that there is no war.
template <class WarBaseInfoReply>
void serveRaid(Server& server, const RaidDescription& raid, auto info) {
    server.answer(raid.info.id, raid.info.reply, info);
    server.answer(raid.warBaseInfo.id, [](Player&, const RaidNoFields&) { return WarBaseInfoReply{}; });
    server.answer(raid.getTalk.id, raid.getTalk.reply,
                  [](Player&, const RaidNoFields&) { return RaidTalkList{}; });
}

}  // namespace

void serveRaids(Server& server) {
    serveRaid<CarlosWarBaseInfoReply>(server, karosRaid, campInfo);
    serveRaid<CarlosRelicWarBaseInfoReply>(server, dragonRaid, dragonInfo);
    serveRaid<GalaticaWarBaseInfoReply>(server, galacticaRaid, campInfo);
    serveRaid<TwinsWarBaseInfoReply>(server, twinsRaid, twinsInfo);
    server.answer([](Player& player, const CarlosSeasonInfo&) {
        return CarlosSeasonInfoReply{.endTime = (player.now() / secondsPerWeek + 2) * secondsPerWeek};
    });
}

}  // namespace sandbox
