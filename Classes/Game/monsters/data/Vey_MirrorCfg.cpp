/*
 * Reads the star ranges from XML once at construction and finds one by its star for the two
 * getters of the header.
 */
#include "Game/monsters/data/Vey_MirrorCfg.h"

#include "Common/Lookup.h"
#include "Common/xml/Table.h"

void mirrorData::init(const Zan_XmlNode& node) {
    node.read("star", gerStar).read("minTID", minGerTID).read("maxTID", maxGerTID);
}

Vey_MirrorCfg::Vey_MirrorCfg() : ranges_(readRows<mirrorData>("xml/mirror.xml", "actiontimes|actiontime")) {}

// Returned by value, so that a star without a range can give a zeroed record.
mirrorData Vey_MirrorCfg::rangeOf(int star) const {
    const mirrorData* range = findBy(ranges_, &mirrorData::gerStar, star);
    return range ? *range : mirrorData{};
}
