/*
 * Fills the trainer picture and specialization records from XML attributes, whose names partly
 * differ from the fields, and loads the specialization table indexed by id.
 */
#include "Game/monsters/data/TrainerTables.h"

#include "Common/xml/Table.h"

void Vey_TRImage::init(const Zan_XmlNode& node) {
    node.read("trid", roleType).read("normal", normal).read("special", special);
    node.read("specialchange", specialChange);
}

void Vey_TRDes::init(const Zan_XmlNode& node) {
    node.read("trid", id).read("trname", name).read("trdes", des).read("trcondition", condition);
    node.read("treffect", effect).read("normal", normal).read("selected", select);
}

SpecializationTable SpecializationTable::load() {
    const Zan_XmlNode root = readTable("xml/description/trspecail.xml");
    const Zan_XmlNode* nested = root.findChild("trskills");
    // The rows may sit under a trskills element or directly under the root. The list refers into
    // root, so root must live until the result is built.
    const Zan_XmlNode& list = nested ? *nested : root;
    return {list.queryAttributeByName("resource"), indexBy(&Vey_TRDes::id, list.rows<Vey_TRDes>("trskill"))};
}
