/*
 * Reads the action table once into a map by id, and notes beside it which action ends which
 * lasting effect. The rows fill themselves through their `init` methods, an action reading its
 * effects and cut-in as child rows.
 */
#include "Game/battle/data/Zan_ActionData.h"

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Common/xml/Table.h"

namespace {

std::string layoutOf(const Zan_XmlNode& effect) {
    constexpr std::string_view extension = ".ccbi";
    std::string name = effect.queryAttributeByName("effectName");
    // The table may leave out the extension. An empty name stays empty, since it stands for no
    // layout.
    if (!name.empty() && !name.ends_with(extension)) name += extension;
    return name;
}

}  // namespace

void ActionEffect::init(const Zan_XmlNode& node) {
    effectName = layoutOf(node);
    node.read("effectStartTime", effectStartTime)
        .read("effectTime", effectTime)
        .read("effectType", effectType);
    node.read("sound", sound).read("flipType", flipType).read("actionturnmove", actionturnmove);
}

void ActionCutIn::init(const Zan_XmlNode& node) {
    effectName = layoutOf(node);
    node.read("effectTime", effectTime).read("ccbirate", ccbirate).read("sound", sound);
}

void Zan_Action::init(const Zan_XmlNode& node) {
    node.read("actionID", actionID).read("actionName", actionName).read("actionFlipName", actionFlipName);
    node.read("actionType", actionType).read("actionTime", actionTime).read("delayTime", delayTime);
    node.read("moveTime", moveTime).read("moveType", moveType);
    node.read("isContinue", isContinue).read("isToChange", isToChange).read("delActionID", delActionID);
    effects = node.rows<ActionEffect>("effect");
    // Of several rows the last one stays; without one `cutIn` is unset.
    for (ActionCutIn& row : node.rows<ActionCutIn>("speffect")) cutIn = std::move(row);
}

Zan_ActionData::Zan_ActionData() {
    for (Zan_Action& row : readRows<Zan_Action>("xml/action/action.xml", "*|action")) {
        // Must come before the next line, which moves the row away. In both maps a repeated id
        // keeps its first entry.
        if (row.isContinue == LastingEffect::ends) continueList_.try_emplace(row.actionID, row.delActionID);
        actions_.try_emplace(row.actionID, std::move(row));
    }
}

const Zan_Action* Zan_ActionData::getActionByID(uint16_t id) const {
    const Zan_Action* action = valueAt(actions_, id);
    if (!action) logInfo("ID:{} action not exist.", id);
    return action;
}
