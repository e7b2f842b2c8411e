// The chapters that a union fights through, and their bosses.
#pragma once

#include "Common/Singleton.h"
#include "Common/xml/Zan_XmlNode.h"

struct UnionChapterBossTemplete {
    /// A monster's template.
    uint32_t bossID = 0;
    std::string name;
    std::string icon;
    std::string description;

    void init(const Zan_XmlNode& node);
};

struct UnionChapterTemplete {
    uint32_t chapterID = 0;
    std::string name;
    std::string icon;
    std::string description;
    /// In the order of the fights.
    std::vector<UnionChapterBossTemplete> bossArray;

    void init(const Zan_XmlNode& node);
};

class UnionChapterTables {
public:
    UnionChapterTables();

    const std::vector<UnionChapterTemplete>& chapters() const { return chapters_; }
    const UnionChapterTemplete* getChapterDataByChapterID(uint32_t chapterID) const;
    /// The index counts from 1, as on the wire.
    const UnionChapterBossTemplete* getBossDataByChapterIDAndIdex(uint32_t chapterID, uint32_t index) const;

private:
    std::vector<UnionChapterTemplete> chapters_;
};

class Zan_UnionChapterConfig : public Singleton<Zan_UnionChapterConfig>, public UnionChapterTables {};
