// The trainer's talents.
#include "sandbox/player/Talents.h"

#include "Common/Lookup.h"
#include "Common/xml/Table.h"
#include "Game/monsters/data/Zan_DestinyManager.h"
#include "Game/player/data/TalentMessages.h"
#include "Game/player/data/TalentTree.h"
#include "sandbox/items/Items.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

constexpr uint8_t success = 1;
constexpr uint8_t failure = 2;
constexpr int unlockLevel = 60;
// Every level held costs this many talent points, whether its study is over or still running.
constexpr int pointsPerLevel = 20;
constexpr int32_t finishPrice = 20;
constexpr int16_t finishesPerDay = 10;

// Loaded on the first call and kept for the whole run, so the pointers into it that study and
// talentGains take stay valid.
const TalentTree& talentTree() {
    static const TalentTree tree = loadTalentTree();
    return tree;
}

struct TalentState {
    static constexpr auto name = "talents";
    /// By talent, from level 1.
    std::map<int32_t, std::vector<TalentProgress>> learned;

    void start(Player& player) {
        if (!player.isVeteran()) return;
        // Pairs of a talent and its highest level: talent 1 starts with its points up to index 5,
        // talent 4 with those up to index 2. Their cooldown of 0 marks them as complete.
        for (const auto& [natureID, level] : {std::pair{1, 5}, {2, 3}, {3, 1}, {4, 2}, {5, 1}}) {
            for (const Zan_NaturePointData& point : talentTree().at(natureID).points) {
                if (point.index <= level) learned[natureID].push_back({point.pointID, 0});
            }
        }
    }

    void fields(auto& io) { io(learned); }
};

// An ID that is new to the map gets an empty entry here, so callers must cope with an empty
// vector, and talentGains with an ID that the tree lacks.
std::vector<TalentProgress>& levelsOf(Player& player, int32_t natureID) {
    return player.state<TalentState>().learned[natureID];
}

TalentGetInfoReply progressOf(Player& player) {
    TalentGetInfoReply reply{.unlockLevel = unlockLevel};
    for (const auto& [natureID, levels] : player.state<TalentState>().learned) {
        reply.points.insert(reply.points.end(), levels.begin(), levels.end());
    }
    // Points spent are not stored but follow from the count of levels: 12 levels make 12 * 20 =
    // 240. Adding or removing a level therefore settles the points as well.
    const int spent = pointsPerLevel * static_cast<int>(reply.points.size());
    reply.restPoint = static_cast<int16_t>(std::max(talentPointsAtLevel(trainer(player).level) - spent, 0));
    return reply;
}

void pushRestPoints(Player& player) {
    player.push(TalentRestPointUpdate{progressOf(player).restPoint});
}

// Only the last level can be running, because study adds none on top of one that is. A cooldown
// time of 0 or one already reached means complete.
bool isRunning(Player& player, const std::vector<TalentProgress>& levels) {
    return !levels.empty() && std::cmp_greater(levels.back().cooldownTime, player.now());
}

TalentStudyResult study(Player& player, const TalentStudy& request) {
    const auto answer = [](uint8_t result, TalentProgress point = {}) {
        return TalentStudyResult{result, point, finishPrice, finishesPerDay};
    };
    std::vector<TalentProgress>& levels = levelsOf(player, request.value);
    if (isRunning(player, levels)) return answer(TalentStudyResult::stillStudying);
    const Zan_NatureTemplete* talent = valueAt(talentTree(), request.value);
    // Levels are held from level 1 without gaps, so their count is the index of the next one: with
    // three held, index 3 is the fourth level.
    const Zan_NaturePointData* next = talent ? elementAt(talent->points, levels.size()) : nullptr;
    if (!next) return answer(3);
    if (progressOf(player).restPoint < pointsPerLevel) return answer(6);
    // The item is taken after all the other checks, so that a refused study costs nothing.
    if (!takeItem(player, ItemId::talentStudy, static_cast<uint32_t>(next->updateNeed))) return answer(2);
    // The level is held from now on and uses up its points at once, but talentGains passes over it
    // until this time is reached.
    levels.push_back({next->pointID, static_cast<int32_t>(player.now()) + next->maxTime});
    pushRestPoints(player);
    // The level counts once its study is complete, unless it was taken back or finished sooner.
    player.after(next->maxTime, [pointID = next->pointID](Player& later) {
        // Looked up afresh by point ID, since the level may have been taken back while the timer
        // ran.
        const auto& learned = later.state<TalentState>().learned;
        const bool stands = std::ranges::any_of(learned, [&](const auto& talent) {
            return findBy(talent.second, &TalentProgress::pointID, pointID) != nullptr;
        });
        if (stands) restateLineUp(later, true);
    });
    return answer(success, levels.back());
}

TalentUndoResult takeBack(Player& player, const TalentUndo& request) {
    std::vector<TalentProgress>& levels = levelsOf(player, request.value);
    if (levels.empty()) return {failure};
    // Takes the last level whether its study is running or complete. The points come back by
    // themselves, as progressOf counts the levels that are left.
    levels.pop_back();
    pushRestPoints(player);
    restateLineUp(player, true);
    return {success};
}

TalentCooldownResult finishNow(Player& player, const TalentCooldown& request) {
    std::vector<TalentProgress>& levels = levelsOf(player, request.value);
    // A reference into the trainer's record, so that the increment below is kept there.
    int16_t& finishes = trainer(player).talentStudyBuyTimes;
    if (!isRunning(player, levels) || finishes >= finishesPerDay) return {failure};
    if (!spend(player, Currency::diamonds, finishPrice)) return {failure};
    // With 0 the level no longer counts as running, so talentGains includes it when the line-up is
    // restated below.
    levels.back().cooldownTime = 0;
    ++finishes;
    restateLineUp(player, true);
    return {success};
}

}  // namespace

std::optional<std::pair<int, int>> teamGainOf(std::string_view text) {
    // Read once, from an attribute's name to its type; of two entries with one name the first
    // stands. The transparent comparison lets find take a piece of the text without copying it.
    static const std::map<std::string, int, std::less<>> types = [] {
        std::map<std::string, int, std::less<>> read;
        const Zan_XmlNode table = Zan_DestinyManager::readAttributeDescriptions();
        for (const Zan_XmlNode* node : table.queryNodesByName("Attribute")) {
            int type = 0;
            std::string name;
            node->read("Type", type).read("Name", name);
            read.try_emplace(name, type);
        }
        return read;
    }();
    constexpr std::string_view team = "全队";
    const size_t plus = text.find('+');
    // Once the prefix matches, the first plus can only lie behind it, so the length of the name
    // below cannot wrap around.
    if (!text.starts_with(team) || plus == text.npos) return {};
    const auto type = types.find(text.substr(team.size(), plus - team.size()));
    if (type == types.end()) return {};
    // The number ends where the digits do, so "+5%" reads as 5 and is returned as 500, while
    // "+600" stays 600.
    const int figure = std::atoi(std::string(text.substr(plus + 1)).c_str());
    return std::pair{type->second, text.ends_with("%") ? figure * 100 : figure};
}

std::map<int, int> talentGains(Player& player) {
    std::map<int, int> gains;
    for (const auto& [natureID, levels] : player.state<TalentState>().learned) {
        const Zan_NatureTemplete* talent = valueAt(talentTree(), natureID);
        // Counts the complete levels by stepping back over one whose study still runs. With three
        // held and the third running, the second level's description applies.
        size_t studied = levels.size();
        while (studied > 0 && std::cmp_greater(levels[studied - 1].cooldownTime, player.now())) --studied;
        if (!talent || studied == 0) continue;
        // A level's description tells the whole of the talent at that level.
        const Zan_NaturePointData* level = elementAt(talent->points, studied - 1);
        if (const auto gain = level ? teamGainOf(level->description) : std::nullopt)
            gains[gain->first] += gain->second;
    }
    return gains;
}

void serveTalents(Server& server) {
    server.answer([](Player& player, const TalentGetInfo&) { return progressOf(player); });
    server.answer(study);
    server.answer(takeBack);
    server.answer(finishNow);
}

}  // namespace sandbox
