/*
 * Loads the starters, asks the server for the chosen one and fills in the ability texts.
 * cs_role_select_ger puts up a wait box and sends the request; reportStarterResult takes the box
 * down when the answer comes and tells the caller whether to go on.
 */
#include "Game/login/data/Starters.h"

#include "Common/net/Messaging.h"
#include "Common/text/Format.h"
#include "Common/xml/Table.h"
#include "Game/login/data/RoleCreationMessages.h"
#include "Game/ui/Zan_Message.h"

void Starter::init(const Zan_XmlNode& node) {
    node.read("typeid", typeID).read("name_main", mainName);
    node.read("name_advanced_0", formNames[0]);
    node.read("name_advanced_1", formNames[1]);
    node.read("name_advanced_2", formNames[2]);
}

std::vector<Starter> loadStarters() {
    auto starters = readRows<Starter>("xml/chooseger.xml", "gerlist|ger");
    // The value table in describeStartingAbility has starterCount columns, so a further starter
    // would have no values.
    if (starters.size() > starterCount) starters.resize(starterCount);
    return starters;
}

void cs_role_select_ger(uint16_t typeID) {
    constexpr float waitSeconds = 5;
    Zan_Message::showWait(waitSeconds);
    send(RoleSelectGer{typeID});
}

bool reportStarterResult(const RoleSelectGerResult& reply) {
    // Comes before showResult, since removing all messages afterwards could take the refusal away
    // too.
    Zan_Message::removeALLMessage();
    if (reply.result == RoleSelectGerResult::done) {
        logInfo("ger select succeed.");
        return true;
    }
    logInfo("ger select failed. errcode:{}", reply.result);
    Zan_Message::showResult(roleSelectGerFailures, reply.result);
    return false;
}

std::string describeStartingAbility(const std::string& pattern, size_t choice, size_t ability) {
    constexpr int noValue = 0;
    constexpr size_t abilitiesWithTwoValues = 2;
    // Rows are abilities and columns are choices; both indexes must be in range, as nothing checks
    // them here. Choice 3 with ability 0 gives 5, and with ability 2 gives noValue, which returns
    // the pattern unfilled.
    constexpr int values[abilityCount][starterCount] = {
        {3, 1, 1, 5},       {25, 25, 25, 25},      {2, 2, 2, noValue}, {noValue, noValue, noValue, noValue},
        {4, 4, 4, noValue}, {250, 1000, 400, 300},
    };
    const int value = values[ability][choice];
    if (value == noValue) return pattern;
    // The patterns of abilities 0 and 1 take the same number twice.
    return ability < abilitiesWithTwoValues ? format(pattern, value, value) : format(pattern, value);
}
