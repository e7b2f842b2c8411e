// The range of kinds that the mirror rolls over for each star.
#pragma once

#include "Common/Singleton.h"
#include "Common/xml/Zan_XmlNode.h"

struct mirrorData {
    int8_t gerStar = 0;
    int16_t minGerTID = 0;
    int16_t maxGerTID = 0;

    void init(const Zan_XmlNode& node);
};

class Vey_MirrorCfg : public Singleton<Vey_MirrorCfg> {
public:
    Vey_MirrorCfg();

    // Both 0 for a star without a range.
    int getMinGerTidByStar(int star) const { return rangeOf(star).minGerTID; }
    int getMaxGerTidByStar(int star) const { return rangeOf(star).maxGerTID; }

private:
    mirrorData rangeOf(int star) const;

    std::vector<mirrorData> ranges_;
};
