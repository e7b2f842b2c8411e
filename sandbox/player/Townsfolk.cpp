/*
 * Makes the other trainers out of constant tables and arithmetic on an index, so that nothing
 * about them has to be stored with a player. Each group is built when first asked for, kept in a
 * function's static and handed out as a span or reference that stays valid for the whole run.
 * Teams are filled slot by slot, and a person's fight power is the sum over the team, except for
 * the war's rivals, whose power follows from their level. findTownsperson searches the groups by
 * role id, so their id ranges must stay apart. The player is put in the same shape by
 * asTownsperson, afresh at each call.
 */
#include "sandbox/player/Townsfolk.h"

#include "Common/Lookup.h"
#include "sandbox/monsters/Monsters.h"
#include "sandbox/player/Lineup.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

// The ranges in use are 1000101 to 1000140 for the town, 1000201 to 1000224 for the outsiders and
// 90001 to 90005 for the rivals. They must not meet, or findTownsperson would return the first
// match for a shared id.
constexpr uint32_t firstRoleId = 1000101;
constexpr uint32_t firstOutsiderId = 1000201;
constexpr uint32_t firstRivalId = 90'001;
constexpr uint32_t strangerId = 1'000'901;
/// A rival's fight power by level, of the order of the player's own union's members at those levels.
constexpr uint64_t rivalPowerPerLevel = 1'800;
/// A head's code is a monster's template plus this times its form.
constexpr uint32_t headFormUnit = 10'000'000;

// clang-format off
constexpr std::string_view names[] = {
    "青岚", "白露", "远山客", "小满", "追风少年", "半夏", "北斗", "南枝", "松间月", "橘子汽水",
    "石磊", "溪云", "夜航船", "蒲公英", "一叶舟", "桃夭", "老树根", "星野", "长街雨", "糯米团",
    "惊蛰", "晚晴", "竹杖", "海盐", "大橙子", "浅草", "听雷", "雪见窗", "阿木", "铃兰",
    "砂糖", "听泉", "慢半拍", "晨露", "野火", "豆蔻", "麦田", "初霁", "小石头", "风铃",
};
// The town's people go round these by index, which puts ten of the forty in each. The first is
// also the veteran player's own union.
constexpr std::string_view unionNames[] = {"晴岚公会", "远帆商队", "星火营地", "松涛小筑"};
/// Towns of the real world, so that the bracket after a name never reads as one of the game's servers.
constexpr std::string_view cities[] = {"杭州", "厦门", "", "成都"};
/// The members of the smaller unions, which the town's forty do not fill: three to a union.
constexpr std::string_view outsiderNames[] = {
    "青柠", "墨竹", "云杉", "枫桥", "石榴", "灯笼", "柳絮", "木槿", "芦苇", "秋池", "渔火", "山茶",
    "纸鸢", "白桦", "苔痕", "杏雨", "鹿鸣", "月牙", "青梅", "荷风", "竹影", "远岫", "菱角", "春泥",
};
// Names with their levels. makeRival lowers the rank by index and by slot, so with six slots the
// fifth fighter's last monster has rank 10 - 4 - 5 = 1, and a longer table needs another formula.
constexpr std::pair<std::string_view, uint16_t> rivalFighters[] = {
    {"烈风", 92}, {"赤羽", 90}, {"孤狼", 88}, {"焰心", 85}, {"石敢当", 83}};
/// The strongest first.
constexpr uint16_t monsterKinds[] = {
    7150, 7130, 7120, 6030, 6020, 6010, 5040, 5030, 5020, 5010, 4050, 4040, 4030, 4020, 4010, 3040, 3030, 3020,
};
// clang-format on

Townsperson makeTownsperson(size_t index) {
    // Signed, so that the figures below are worked out without unsigned wrap-around.
    const int place = static_cast<int>(index);
    // From the first person to the fortieth the level falls from 96 to 57, the VIP level from 12
    // to 12 - 117 / 10 = 1 and the title from 8 to 8 - 44 / 6 = 1. A much longer town would take
    // these below zero, which the unsigned casts would turn into large numbers.
    Townsperson person{.roleId = firstRoleId + static_cast<uint32_t>(index),
                       .name = std::string(names[index]),
                       .isMale = index % 2 == 0,
                       .level = static_cast<uint16_t>(96 - place),
                       .vipLevel = static_cast<uint8_t>(12 - place * 3 / 10),
                       .title = static_cast<uint8_t>(8 - (place + 5) / 6),
                       .unionName = std::string(unionNames[index % std::size(unionNames)]),
                       .city = std::string(cities[index % std::size(cities)]),
                       .server = static_cast<int16_t>(index < friendsInTown ? newestServer : 1 + index % 3),
                       // Every third plays now.
                       .offlineFor = static_cast<uint32_t>(index % 3 == 0 ? 0 : place * place * 3600)};
    // The step of two per slot keeps the kinds within a team distinct. With six slots the last
    // person reaches index 39 / 6 + 2 * 5 + 1 = 17, the last entry of monsterKinds, so larger
    // teams need a longer table.
    for (size_t slot = 0; slot < teamSize; ++slot) {
        const Vey_GerView view{.rank = static_cast<uint16_t>(20 - place / 3 - slot),
                               .level = static_cast<uint16_t>(person.level - slot),
                               .typeID = monsterKinds[index / 6 + 2 * slot + index % 2]};
        person.team.push_back(view);
        person.fightPower += makeMonster(view.typeID, view.rank, view.level).fightPower;
    }
    // Every third keeps the picture of their title.
    if (index % 3 != 2) person.head = person.team[index % teamSize].typeID + headFormUnit;
    return person;
}

/// Weaker than the town's weakest, and each on one of the older servers.
Townsperson makeOutsider(size_t index) {
    // The level runs from 52 down to 29 and the VIP level from 3 to 1. The union's name stays
    // empty, and the cities carry on the round where the town's forty end.
    const int place = static_cast<int>(index);
    Townsperson person{.roleId = firstOutsiderId + static_cast<uint32_t>(index),
                       .name = std::string(outsiderNames[index]),
                       .isMale = index % 2 == 1,
                       .level = static_cast<uint16_t>(52 - place),
                       .vipLevel = static_cast<uint8_t>(3 - place / 8),
                       .title = 1,
                       .city = std::string(cities[(std::size(names) + index) % std::size(cities)]),
                       .server = static_cast<int16_t>(1 + index % 3),
                       // The third of each small union is away.
                       .offlineFor = static_cast<uint32_t>(index % 3 == 2 ? 10 * 3600 : 0)};
    // Draws on the last six kinds only, starting one further along for each person: six slots use
    // each of the six once.
    for (size_t slot = 0; slot < teamSize; ++slot) {
        const Vey_GerView view{.rank = static_cast<uint16_t>(4 - place / 8),
                               .level = static_cast<uint16_t>(person.level - slot),
                               .typeID = monsterKinds[std::size(monsterKinds) - 1 - (index + slot) % 6]};
        person.team.push_back(view);
        person.fightPower += makeMonster(view.typeID, view.rank, view.level).fightPower;
    }
    // Shows the first monster in form 1: for index 0 that is 3020 + 10,000,000 = 10003020.
    person.head = person.team.front().typeID + headFormUnit;
    return person;
}

/// A fighter of the war's rival, whose power is of the order of the player's union's at his level.
Townsperson makeRival(size_t index) {
    const auto [name, level] = rivalFighters[index];
    Townsperson person{.roleId = firstRivalId + static_cast<uint32_t>(index),
                       .name = std::string(name),
                       .isMale = index % 2 == 0,
                       .level = level,
                       .unionName = std::string(rivalUnionName),
                       .server = rivalUnionServer};
    for (size_t slot = 0; slot < teamSize; ++slot) {
        person.team.push_back({.rank = static_cast<uint16_t>(10 - index - slot),
                               .level = static_cast<uint16_t>(level - slot),
                               .typeID = monsterKinds[6 + (index + slot) % 10]});
    }
    // Set from the level and not from the team: the leader at level 92 has 92 * 1,800 = 165,600.
    person.fightPower = rivalPowerPerLevel * level;
    return person;
}

std::vector<Townsperson> makeTownsfolk() {
    std::vector<Townsperson> people;
    std::vector<uint64_t> powers;
    for (size_t index = 0; index < std::size(names); ++index) {
        // The power is copied at once, before the next emplace_back can move the people in memory.
        powers.push_back(people.emplace_back(makeTownsperson(index)).fightPower);
    }
    // Neighbours' teams are close, and rankings should still read downwards.
    std::ranges::sort(powers, std::greater{});
    // Hands the sorted powers out by position, the highest to the first person. Someone's power
    // may therefore be a neighbour's and differ from the sum over the team shown.
    for (size_t index = 0; index < people.size(); ++index) people[index].fightPower = powers[index];
    return people;
}

}  // namespace

uint8_t Townsperson::sex() const {
    return isMale ? Sex::male : Sex::female;
}

std::span<const Townsperson> townsfolk() {
    // The vector is never changed once built, which keeps the spans and the pointers into it
    // valid.
    static const std::vector<Townsperson> people = makeTownsfolk();
    return people;
}

const Townsperson& townsperson(size_t index) {
    // Index 43 gives the same person as index 3.
    return townsfolk()[index % townsfolk().size()];
}

std::span<const Townsperson> outsiders() {
    static const std::vector<Townsperson> people = [] {
        std::vector<Townsperson> made;
        for (size_t index = 0; index < std::size(outsiderNames); ++index) made.push_back(makeOutsider(index));
        return made;
    }();
    return people;
}

std::span<const Townsperson> warRivals() {
    static const std::vector<Townsperson> people = [] {
        std::vector<Townsperson> made;
        for (size_t index = 0; index < std::size(rivalFighters); ++index) made.push_back(makeRival(index));
        return made;
    }();
    return people;
}

const Townsperson& partyStranger() {
    static const Townsperson person = [] {
        Townsperson made{.roleId = strangerId,
                         .name = "<夜猫>{子}",
                         .isMale = true,
                         .level = 68,
                         .vipLevel = 4,
                         .title = 3,
                         .server = 2};
        constexpr uint16_t kinds[] = {6010, 5030, 4050, 4030, 3040, 3020};
        // The slot is raised inside the level's initializer, after the rank has read it, and
        // initializers run in order. So the first monster has rank 12 and level 68, the last rank
        // 7 and level 63; a member added after the level would see the next slot.
        for (uint16_t slot = 0; const uint16_t kind : kinds) {
            const Vey_GerView view{.rank = static_cast<uint16_t>(12 - slot),
                                   .level = static_cast<uint16_t>(made.level - slot++),
                                   .typeID = kind};
            made.team.push_back(view);
            made.fightPower += makeMonster(view.typeID, view.rank, view.level).fightPower;
        }
        made.head = kinds[1] + headFormUnit;
        return made;
    }();
    return person;
}

const Townsperson* findTownsperson(uint32_t roleId) {
    for (const std::span<const Townsperson> people : {townsfolk(), outsiders(), warRivals()}) {
        // The span is a local copy, but the person found lies in one of the static vectors, so the
        // pointer outlives the loop.
        if (const Townsperson* person = findBy(people, &Townsperson::roleId, roleId)) return person;
    }
    // The stranger belongs to no span and is checked by himself. An id that fits nobody gives
    // null, and the player's own is not looked for.
    return roleId == strangerId ? &partyStranger() : nullptr;
}

int16_t serverOfAccount(const Player& player) {
    // A new account's role lives on its server ("account-server"); the sample players' on the newest, which
    // the client chooses for them.
    const std::string& account = player.account();
    // The last dash counts, so "a-b-3" gives server 3. Text after it that does not start with a
    // number gives 0.
    const size_t dash = account.rfind('-');
    return dash == std::string::npos ? newestServer
                                     : static_cast<int16_t>(std::atoi(account.c_str() + dash + 1));
}

Townsperson asTownsperson(Player& player) {
    const int16_t server = serverOfAccount(player);
    const RoleRecord& role = trainer(player);
    // City and offlineFor keep their defaults, so the player shows no city and counts as playing
    // now.
    Townsperson self{.roleId = role.uid,
                     .name = role.name,
                     .isMale = role.sex == Sex::male,
                     .level = role.level,
                     .vipLevel = role.vipLevel,
                     .title = role.title,
                     .head = role.head,
                     .fightPower = teamPower(player),
                     .unionName = player.isVeteran() ? std::string(unionNames[0]) : "",
                     .server = server};
    // Places without a monster are skipped and the later ones move up, so a position in this team
    // need not be the slot in the line-up.
    for (const uint64_t gerID : lineUpOf(player)) {
        if (const GerData* ger = findMonster(player, gerID))
            self.team.push_back({ger->quallity, ger->level, ger->typeID});
    }
    return self;
}

}  // namespace sandbox
