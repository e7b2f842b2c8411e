// The skills that monster templates refer to: what each is called and what it does.
#pragma once

#include <map>

#include "Common/Singleton.h"
#include "Common/xml/Zan_XmlNode.h"

struct Zan_SkillData {
    int32_t skillID = 0;
    std::string skillName;
    std::string skillIcon;
    std::string skillDescription;

    void init(const Zan_XmlNode& node);
};

class Zan_SkillManager : public Singleton<Zan_SkillManager> {
public:
    Zan_SkillManager();

    static void purgeData() { destroyInstance(); }

    const Zan_SkillData* getSkillDataByID(int32_t id) const;

private:
    std::map<int32_t, Zan_SkillData> skills_;
};
