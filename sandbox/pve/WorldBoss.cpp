// Hu Lao and Nan Man. Each player has bosses of their own, which start in the fight and stay there until they
// fall, their time runs out or a journey pushes "hula-next-phase" or "nanm-next-phase". "hula-hits" and
// "nanm-hits" are the other players' blows.
#include "Common/Lookup.h"
#include "Game/pve/data/BossEvent.h"
#include "Game/pve/data/BossMessages.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/pve/Stages.h"

namespace sandbox {
namespace {

using Phase = NanManPhase;

constexpr uint64_t bossHp = 50'000'000;
constexpr uint64_t harmPerFight = 1'200'000;
constexpr uint32_t coinsPerFight = 2000;
constexpr uint32_t reputationPerFight = 20;
constexpr uint32_t phaseSeconds = 600;
constexpr uint32_t rebornSeconds = 30;
constexpr int rebornPrice = 10;
constexpr size_t rankedPlayers = 10;
constexpr uint8_t lastFormRank = 20;
/// As many as the last report has rows for.
constexpr size_t reportedPlayers = 11;

enum class LastBoss : uint8_t { none, survived, beaten };

struct Boss {
    /// Hu Lao has only the waiting and the fight.
    Phase phase = Phase::fight;
    // Zero marks a boss that has not been set up yet; the constructor of Arena fills it in.
    uint32_t phaseEnd = 0;
    uint16_t level = 60;
    // A player's first boss starts at 40,000,000, so it already counts as hit. Those after it
    // start at full health, through Arena::enter.
    uint64_t hp = bossHp * 4 / 5;
    uint64_t harm = 0;
    uint32_t rebornTime = 0;
    bool buffed = false;
    // Percent added to the harm of each fight. A bought buff comes on top of these 10.
    uint16_t buffNum = 10;
    NanManBox box = NanManBox::unavailable;
    /// How the boss before this one ended; a player's first boss has none before it.
    LastBoss last = LastBoss::none;
    /// The player's damage to the boss before this one.
    uint64_t lastHarm = 0;

    void fields(auto& io) {
        io(phase, phaseEnd, level, hp, harm, rebornTime, buffed, buffNum, box, last, lastHarm);
    }
};

// Keyed by the event's id. Arena keeps a reference to its boss, which a std::map leaves valid when
// another event's boss is added.
struct BossesState {
    static constexpr auto name = "world bosses";
    std::map<uint8_t, Boss> byEvent;
    void fields(auto& io) { io(byEvent); }
};

/// What the other players have done to any boss.
std::vector<Zan_EventHarm> rivals(uint64_t topHarm, size_t count = rankedPlayers) {
    std::vector<Zan_EventHarm> harms;
    for (size_t i = 0; i < count; ++i) harms.push_back({townsperson(i).name, topHarm * 4 / (i + 4)});
    return harms;
}

// Only rivals with strictly more harm count, so a tie favours the player. One fight's 1,320,000
// has four rivals ahead and gives rank 5. With ten rivals the lowest rank is 11.
uint16_t rankOf(uint64_t harm) {
    const auto isAhead = [&](const Zan_EventHarm& rival) { return rival.harm > harm; };
    return static_cast<uint16_t>(1 + std::ranges::count_if(rivals(2 * harmPerFight), isAhead));
}

/// The damage ranking of a fight, with the player's own place in it: the same while the boss lives and in
/// the report on it afterwards.
std::vector<Zan_EventHarm> ranking(const std::string& ownName, uint64_t ownHarm, size_t rows) {
    std::vector<Zan_EventHarm> harms = rivals(2 * harmPerFight, rows);
    // The rank is at most 11 and callers ask for 10 or 11 rows, so the position is never past the
    // end. In a list of ten, a player ranked 11 is cut off again by the resize.
    if (ownHarm > 0) harms.insert(harms.begin() + rankOf(ownHarm) - 1, {ownName, ownHarm});
    harms.resize(rows);
    return harms;
}

/// One event as one player sees it.
class Arena {
public:
    // Looking up the event creates its boss at the first use. The setup then runs once, and it has
    // to start the fight's timer itself, because the first phase does not pass through enter.
    Arena(Player& player, const BossEvent& event)
        : player_(player), event_(event), boss_(player.state<BossesState>().byEvent[event.eventID]) {
        if (boss_.phaseEnd != 0) return;
        boss_.phaseEnd = player.now() + phaseSeconds;
        // Past level 160 the Nan Man boss shows its last form, by whose name the reports call it.
        if (isNanMan()) boss_.level = 170;
        endFightInTime();
    }

    void answer(const BossOpenTime&) {
        // During the fight the opening time is now; in other phases it is the end of the current
        // phase.
        push(BossOpenTimeReply{static_cast<int32_t>(isFighting() ? player_.now() : boss_.phaseEnd)});
        pushOnline();
    }

    void answer(const BossClose&) {}

    void answer(const BossOpen&) {
        // A fight that has run out is settled as survived through nextPhase; other phases have
        // nothing to settle. One step is enough, since enter counts the new phase from now.
        if (player_.now() >= boss_.phaseEnd) isFighting() ? nextPhase(true) : enter(phaseAfter());
        const BossOpenState state{bossHp,        boss_.level, boss_.buffed,
                                  boss_.buffNum, 0,           static_cast<int32_t>(boss_.phaseEnd)};
        if (isNanMan()) {
            player_.push(NanManOpenReply{boss_.phase, monster(), state, boss_.box});
        } else {
            player_.push(HuLaoOpenReply{isFighting(), state});
        }
        const auto rebornTime = static_cast<int32_t>(isDown() ? boss_.rebornTime : 0);
        if (isFighting()) push(BossFightState{boss_.hp, boss_.harm, rank(), rebornTime});
    }

    void answer(const BossLastInfo&) {
        constexpr int32_t secondsLived = 437;
        const auto level = static_cast<int16_t>(boss_.level);
        if (boss_.last == LastBoss::none) return push(BossNoReport{});
        if (boss_.last == LastBoss::survived) return push(BossSurvivedReport{level, phaseSeconds, monster()});
        BossBeatenReport report{level, secondsLived, bossHp,
                                ranking(trainer(player_).name, boss_.lastHarm, reportedPlayers)};
        // The lucky ones are the townsfolk just after those that the ranking's rows draw on.
        for (size_t i = 0; i < 3; ++i) report.luckyRoles.push_back(townsperson(reportedPlayers + i).name);
        isNanMan() ? player_.push(NanManBeatenReport{report, monster()}) : player_.push(report);
    }

    void answer(const BossCurInfo&) {
        // A boss at full health has not been hit yet by anyone.
        if (boss_.hp == bossHp) return push(BossNoHarmList{});
        push(BossHarmList{{ranking(trainer(player_).name, boss_.harm, rankedPlayers)}});
    }

    BossBuffResult answer(const BossBuff& request) {
        const uint16_t* percent = elementAt(bossBuffPercents, request.kind - 1);
        // One buff for each boss: the flag clears when enter brings the next one. An unknown kind
        // gets the same result.
        if (!percent || boss_.buffed) return {request.kind, 3};
        // Kind 1 costs coins, the others four diamonds for each percent, so 50 percent would cost
        // 200 diamonds.
        const bool paid = request.kind == 1 ? spend(player_, Currency::coins, 10'000)
                                            : spend(player_, Currency::diamonds, 4 * *percent);
        if (!paid) return {request.kind, 2};
        boss_.buffed = true;
        boss_.buffNum += *percent;
        if (isFighting()) push(BossBuffPush{boss_.buffNum});
        return {request.kind, 1};
    }

    BossFightResult answer(const BossFight&) {
        if (!isFighting()) return {3};
        if (isDown()) return {2};
        // The unbuffed harm is 1,200,000 * 110 / 100 = 1,320,000. Capping it at the health left
        // keeps the unsigned subtraction below from wrapping and lets the last blow end at exactly
        // zero.
        const uint64_t harm = std::min(boss_.hp, harmPerFight * (100 + boss_.buffNum) / 100);
        // Made before the blow is taken off, so the fight gets the boss's health as it was at the
        // start.
        const sc_fight fight =
            makeBossFight(ownSide(player_), {.typeID = monster(),
                                             .rank = isNanMan() ? lastFormRank : uint8_t{0},
                                             .hpMax = static_cast<int64_t>(bossHp),
                                             .hp = static_cast<int64_t>(boss_.hp),
                                             .harm = static_cast<int64_t>(harm)});
        boss_.hp -= harm;
        boss_.harm += harm;
        // Each fight leaves the player down for 30 seconds, whatever its harm; BossReborn ends the
        // wait early.
        boss_.rebornTime = player_.now() + rebornSeconds;
        gain(player_, Currency::coins, coinsPerFight);
        gain(player_, Currency::reputation, reputationPerFight);
        push(BossHpPush{boss_.hp});
        push(BossRankPush{rank()});
        // Filled before nextPhase, which for Hu Lao enters the waiting phase and so resets the
        // reborn time.
        const BossFightResult reply{1, fight, static_cast<int32_t>(boss_.rebornTime), coinsPerFight,
                                    reputationPerFight};
        if (boss_.hp == 0) nextPhase();
        return reply;
    }

    BossRebornResult answer(const BossReborn&) {
        if (!isFighting()) return {3};
        if (!spend(player_, Currency::diamonds, rebornPrice)) return {2};
        boss_.rebornTime = 0;
        return {1};
    }

    NanManOpenBoxResult openBox() {
        if (boss_.phase != Phase::reward) return {2};
        if (boss_.box != NanManBox::ready) return {3};
        // Cleared before the grant, so the box opens once for each beaten boss.
        boss_.box = NanManBox::unavailable;
        const Vey_RewardView rewards{{{TypedReward::Kind::diamonds, 50}, TypedReward::item(35010, 3)}};
        grant(player_, rewards);
        return {1, rewards};
    }

    /// A boss that the player has hit counts as beaten, unless its time ran out first.
    void nextPhase(bool timeIsUp = false) {
        if (isFighting()) {
            const bool beaten = !timeIsUp && boss_.harm > 0;
            boss_.last = beaten ? LastBoss::beaten : LastBoss::survived;
            // Kept for the last report, because entering the waiting phase sets the boss's harm
            // back to zero.
            boss_.lastHarm = boss_.harm;
            boss_.box = beaten ? NanManBox::ready : NanManBox::bossSurvived;
            const BossStopped stop{beaten, boss_.harm, 10 * coinsPerFight, 10 * reputationPerFight};
            // A beaten boss pays 20,000 coins and 200 reputation; one that survived pays nothing.
            if (beaten) grant(player_, Zan_RewardData{.coin = stop.coin, .reputation = stop.reputation});
            push(stop);
        }
        enter(phaseAfter());
    }

    // The top three rivals strike for 120,000, 96,000 and 80,000. Each blow takes at most half of
    // the health left, so a living boss cannot fall here and no phase has to end.
    void pushHits() {
        BossHitsPush hits{{rivals(harmPerFight / 10)}};
        hits.harms.resize(3);
        for (const Zan_EventHarm& hit : hits.harms) boss_.hp -= std::min(boss_.hp / 2, hit.harm);
        push(hits);
        push(BossHpPush{boss_.hp});
    }

private:
    bool isNanMan() const { return event_ == nanManEvent; }
    bool isFighting() const { return boss_.phase == Phase::fight; }
    bool isDown() const { return player_.now() < boss_.rebornTime; }
    uint16_t monster() const { return isNanMan() ? 7130 : 7150; }

    uint16_t rank() const { return rankOf(boss_.harm); }

    // Hu Lao switches between waiting and fight. Nan Man steps through the phases by number, and
    // the remainder takes the reward phase, the highest, back to phase 1.
    Phase phaseAfter() const {
        if (!isNanMan()) return isFighting() ? Phase::waiting : Phase::fight;
        return static_cast<Phase>(static_cast<int>(boss_.phase) % static_cast<int>(Phase::reward) + 1);
    }

    // Waiting brings a fresh boss with full health and no harm, buff or box; just the level and
    // the outcome of the one before carry over. The phase end must be set before endFightInTime,
    // which reads it.
    void enter(Phase phase) {
        if (phase == Phase::waiting)
            boss_ = {.level = boss_.level, .hp = bossHp, .last = boss_.last, .lastHarm = boss_.lastHarm};
        boss_.phase = phase;
        boss_.phaseEnd = player_.now() + phaseSeconds;
        pushOnline();
        endFightInTime();
    }

    /// The fight ends when its time is up, as its countdown says, whether or not anybody asks.
    void endFightInTime() {
        if (!isFighting()) return;
        const uint32_t end = boss_.phaseEnd;
        // The Arena that sets the timer may be gone when it fires, so the callback captures the
        // event itself and builds a new one. The phase end identifies the fight: if that fight
        // ended early and another began, the times differ and the old timer does nothing.
        player_.after(static_cast<float>(end - player_.now()), [&event = event_, end](Player& later) {
            Arena arena(later, event);
            if (arena.isFighting() && arena.boss_.phaseEnd == end) arena.nextPhase(true);
        });
    }

    void pushOnline() { player_.push(BossOnlinePush{event_.eventID, isFighting()}); }

    // Both bosses share these message types, so the id to send under comes from the event.
    // Messages that just one boss uses go straight to the player's push.
    template <class Message>
    void push(const Message& message) {
        player_.push(event_.idOf<Message>(), message);
    }

    Player& player_;
    const BossEvent& event_;
    Boss& boss_;
};

// An Arena lives for a single request. The event is captured by reference and must outlive the
// server's handlers. An answer that returns void pushes its own messages, so it is registered
// without a reply id.
template <class Request>
void route(Server& server, const BossEvent& event) {
    const auto handler = [&event](Player& player, const Request& request) {
        return Arena(player, event).answer(request);
    };
    using Reply = std::invoke_result_t<decltype(handler), Player&, const Request&>;
    if constexpr (std::is_void_v<Reply>) {
        server.answer(event.idOf<Request>(), handler);
    } else {
        server.answer(event.idOf<Request>(), event.idOf<Reply>(), handler);
    }
}

void serveBoss(Server& server, const BossEvent& event) {
    route<BossOpenTime>(server, event);
    route<BossOpen>(server, event);
    route<BossClose>(server, event);
    route<BossLastInfo>(server, event);
    route<BossCurInfo>(server, event);
    route<BossBuff>(server, event);
    route<BossFight>(server, event);
    route<BossReborn>(server, event);
    const std::string tag(event.tag);
    // Without the time-up flag, a boss that the player has hit ends as beaten here, whatever
    // health it has left.
    server.offerPush(tag + "-next-phase", [&event](Player& player) { Arena(player, event).nextPhase(); });
    server.offerPush(tag + "-hits", [&event](Player& player) { Arena(player, event).pushHits(); });
}

}  // namespace

void serveWorldBosses(Server& server) {
    serveBoss(server, huLaoEvent);
    serveBoss(server, nanManEvent);
    server.answer([](Player& player, const NanManOpenBox&) { return Arena(player, nanManEvent).openBox(); });
}

}  // namespace sandbox
