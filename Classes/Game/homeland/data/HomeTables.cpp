/*
 * Reads four XML files into one HomeTables value: stages with their buildings, stage backgrounds
 * and needs, Moteng levels, and task texts. HomeTables::load() drives it, and the init() methods
 * fill one row each from their element. Stages, buildings and building levels are then found by
 * position, counted from 1, so the order of the rows in the files matters.
 */
#include "Game/homeland/data/HomeTables.h"

#include "Common/Lookup.h"
#include "Common/xml/Table.h"

namespace {

// The element's own name decides how the pair is meant: "build" makes it a building index and a
// level, any other name an item and an amount.
Vey_HomeLandFunctionUpdateNeed readNeed(const Zan_XmlNode& node) {
    Vey_HomeLandFunctionUpdateNeed need{.isBuild = node.name == "build"};
    node.inOrder().read("typeid", need.type).read("num", need.num);
    return need;
}

void addStageDetails(std::vector<Vey_HomeLandStateData>& stages, const Zan_XmlNode& home) {
    int32_t state = 0;
    AttributeCursor attributes = home.inOrder().read("state", state);
    // State 2 changes stages[1]. The subtraction is done in 64 bits, so even the lowest int32_t
    // cannot overflow.
    Vey_HomeLandStateData* stage = elementAt(stages, int64_t{state} - 1);
    if (!stage) return;
    attributes.read("background", stage->background);
    for (const Zan_XmlNode* need : home.queryNodesByName("updateneed|*")) {
        // The query lets every child of "updateneed" through, so other elements are dropped here.
        if (need->name == "item" || need->name == "build") stage->updateNeed.push_back(readNeed(*need));
    }
}

/// The three attributes after "id" are the texts, whatever they are called.
std::map<int, HomeTaskTexts> readTaskGroup(const Zan_XmlNode& group) {
    std::map<int, HomeTaskTexts> texts;
    for (const Zan_XmlNode& entry : group.children) {
        // Attributes before "id" are ignored, and an entry without one is skipped.
        auto next = std::ranges::find(entry.attributes, "id", &Zan_XmlAttribute::name);
        const auto end = entry.attributes.end();
        if (next == end) continue;
        // Gives an empty text once the attributes run out, so an entry with two texts leaves the
        // description empty.
        const auto take = [&] { return next == end ? std::string() : (next++)->value; };
        const int id = parseValue<int>(take());
        // A braced list is evaluated from left to right, which keeps the three texts in file
        // order. A repeated id overwrites the earlier entry.
        texts[id] = {take(), take(), take()};
    }
    return texts;
}

}  // namespace

void Vey_HomeLandFunctionLevel::init(const Zan_XmlNode& node) {
    node.inOrder().read("level", level).read("function", functionFile);
    for (const Zan_XmlNode* need : node.queryNodesByName("updateneed|item")) {
        updateNeed.push_back(readNeed(*need));
    }
}

void Vey_HomeLandFunctionData::init(const Zan_XmlNode& node) {
    node.inOrder().read("type", type).read("name", functionName);
    levelData = node.rows<Vey_HomeLandFunctionLevel>("build_level");
}

// Goes by position alone: level 3 is levelData[2], whatever that row's own level says.
const Vey_HomeLandFunctionLevel* Vey_HomeLandFunctionData::getLevelRow(int64_t rowLevel) const {
    return elementAt(levelData, rowLevel - 1);
}

// Fills only part of a stage; addStageDetails() adds the background and the needs.
void Vey_HomeLandStateData::init(const Zan_XmlNode& node) {
    node.inOrder().read("state", state);
    functions = node.rows<Vey_HomeLandFunctionData>("build");
}

Vey_HomeLandFunctionData* Vey_HomeLandStateData::getFunction(int64_t index) {
    return elementAt(functions, index - 1);
}

const Vey_HomeLandFunctionData* Vey_HomeLandStateData::getFunction(int64_t index) const {
    return elementAt(functions, index - 1);
}

void p_moteng_reward::init(const Zan_XmlNode& node) {
    node.inOrder()
        .read("rewardtype", rewardType)
        .read("rewardvalue", rewardValue)
        .read("rewardnum", rewardNum);
}

// Below "HomeCirrus" the elements count by their position, not by their names.
void Vey_MotengConfig::init(const Zan_XmlNode& node) {
    // front() on an empty list is undefined, so a row without children keeps its defaults.
    if (node.children.empty()) return;
    const Zan_XmlNode& level = node.children.front();
    level.read("minlv", miniLv);
    if (const Zan_XmlNode* monsters = elementAt(level.children, 0)) {
        AttributeCursor attributes = monsters->inOrder();
        // "ger1" goes to gerTypeIDs[0] and "ger6" to gerTypeIDs[5].
        for (size_t i = 0; i < gerTypeIDs.size(); ++i)
            attributes.read("ger" + std::to_string(i + 1), gerTypeIDs[i]);
    }
    if (const auto* list = elementAt(level.children, 1))
        probablyRewards = list->rows<p_moteng_reward>("reward");
    if (const auto* list = elementAt(level.children, 2))
        productRewards = list->rows<p_moteng_reward>("reward");
}

HomeTables HomeTables::load() {
    HomeTables tables;
    tables.stages = readRows<Vey_HomeLandStateData>("xml/home/home.xml", "*|home");
    const Zan_XmlNode details = readTable("xml/home/home_state.xml");
    // Has to follow the reading of the stages, since it only adds to those already there.
    for (const Zan_XmlNode* home : details.queryNodesByName("home")) addStageDetails(tables.stages, *home);

    tables.motengLevels = readRows<Vey_MotengConfig>("xml/home/homecirrus.xml", "*|HomeCirrus");

    const Zan_XmlNode tasks = readTable("xml/home/hometask.xml");
    for (const Zan_XmlNode& group : tasks.children) {
        if (!group.findAttribute("Quility")) continue;
        // The first group of a quality stays; a later one with the same quality is not merged in.
        tables.taskTexts.try_emplace(group.get<int>("Quility"), readTaskGroup(group));
    }
    return tables;
}

HomeTaskTexts HomeTables::getHomeTaskName(int quality, int nameID) const {
    const auto* group = valueAt(taskTexts, quality);
    const HomeTaskTexts* texts = group ? valueAt(*group, nameID) : nullptr;
    return texts ? *texts : HomeTaskTexts{};
}
