/*
 * Turns three XML files into maps keyed by skin id: appearance, recipe and activation stages.
 * SkinTables::load builds all three together, and each row type fills itself through its init. The
 * maps are independent, so an id found in one may be absent from another and must be looked up in
 * each.
 */
#include "Game/player/data/SkinTables.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/xml/Table.h"

int32_t Vey_RoleSkinTemplete::getGerIDByIndex(int index) const {
    const int32_t* id = elementAt(gerIDs, index);
    return id ? *id : -1;
}

void Vey_RoleSkinTemplete::init(const Zan_XmlNode& node) {
    node.read("Id", skinID).read("Male", type).read("Name", name).read("Desc", des);
    node.read("Icon", icon).read("Head", head);
    node.read("roleResource", roleResource1).read("roleResource2", roleResource2);
    for (const Zan_XmlNode* monsters : node.queryNodesByName("solder")) {
        // Attributes are numbered from 1 and slots from 0: gerid1 fills slot 0 and gerid5 the last
        // one. The array's size sets how many are read.
        for (size_t i = 0; i < gerIDs.size(); ++i) monsters->read(format("gerid%d", i + 1), gerIDs[i]);
    }
}

void Vey_RoleSkinComposeTemplete::init(const Zan_XmlNode& node) {
    node.read("skinid", skinID).read("desc", des);
    node.read("Material1", materialID).read("NumberMaterial1", materialNum);
}

void Vey_RoleSkinActivateStage::init(const Zan_XmlNode& node) {
    node.read("id", stageID).read("name", name).read("des", des).read("skill_icon", icon);
    for (const Zan_XmlNode* cost : node.queryNodesByName("consume")) {
        for (size_t i = 0; i < materials.size(); ++i) {
            // Id and amount share a number, so item2 and num2 both land in slot 1. A slot that
            // nothing fills keeps id 0, which marks it as empty.
            cost->read(format("item%d", i + 1), materials[i].id)
                .read(format("num%d", i + 1), materials[i].num);
        }
    }
}

void Vey_RoleSkinActivateTemplete::init(const Zan_XmlNode& node) {
    node.read("Id", skinID);
    stageArray = node.rows<Vey_RoleSkinActivateStage>("stage");
}

SkinTables SkinTables::load() {
    using Recipe = Vey_RoleSkinComposeTemplete;
    using Chain = Vey_RoleSkinActivateTemplete;
    const Zan_XmlNode skins = readTable("xml/item/trainer_skin.xml");
    // The sheet name sits on the root of the skin file, so the parsed node is kept for both the
    // attribute and the rows.
    return {
        .resource = skins.queryAttributeByName("resource"),
        .skins = indexBy(&Vey_RoleSkinTemplete::skinID, skins.rows<Vey_RoleSkinTemplete>("skin")),
        .recipes =
            indexBy(&Recipe::skinID, readRows<Recipe>("xml/item/trainer_skin_compose.xml", "*|Compose")),
        .activations = indexBy(&Chain::skinID, readRows<Chain>("xml/item/trainer_skin_active.xml", "*|skin")),
    };
}

// Null when the skin has no chain or the chain has no such stage. The match is on the stage's own
// id, not on its position in the array.
const Vey_RoleSkinActivateStage* SkinTables::findStage(int32_t skinID, int stageID) const {
    const auto* chain = valueAt(activations, skinID);
    return chain ? findBy(chain->stageArray, &Vey_RoleSkinActivateStage::stageID, stageID) : nullptr;
}
