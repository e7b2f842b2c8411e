/*
 * Reads the guide's steps row by row and tracks the highest part and step id on the way. Three
 * attributes of a row belong to the step whose id is one lower, so that step must already have
 * been read for them to reach it.
 */
#include "Game/ui/data/TutorialTable.h"

#include "Common/Lookup.h"
#include "Common/xml/Table.h"

TutorialTable TutorialTable::load() {
    TutorialTable table;
    const Zan_XmlNode root = readTable("xml/tutorial/tutorial.xml");
    for (const Zan_XmlNode* node : root.queryNodesByName("tutorial")) {
        Zan_TutorialTemplete step;
        std::string sound, comp;
        AttributeCursor attributes = node->inOrder();
        attributes.read("id", step.typeID)
            .read("part", step.part)
            .read("type", step.type)
            .read("tagid", step.tagID);
        attributes.read("rolelevel", step.roleLevel)
            .read("text", step.text)
            .read("sound", sound)
            .read("comp", comp);
        if (!sound.empty()) step.soundID = parseValue<int>(sound);
        step.isCompleteNode = comp == "1";

        // Takes those attributes when no step has the preceding id, as for the first row, and is
        // then dropped.
        Zan_TutorialTemplete nobody;
        Zan_TutorialTemplete* found =
            findBy(table.steps, &Zan_TutorialTemplete::typeID, step.typeID - int64_t{1});
        Zan_TutorialTemplete& previous = found ? *found : nobody;
        // Must run before the push_back below, which may move the steps and leave `previous`
        // dangling.
        attributes.read("cellIndex", previous.cellIndex).read("gataOpenSkip", previous.gataOpenSkip);
        attributes.read("gohome", step.goHome).read("funid", previous.funID);

        table.highestPart = std::max(table.highestPart, step.part);
        table.highestStepID = std::max(table.highestStepID, step.typeID);
        table.steps.push_back(std::move(step));
    }
    return table;
}
