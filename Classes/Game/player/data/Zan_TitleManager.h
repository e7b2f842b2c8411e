// The trainers' titles: a name, and the pictures of a trainer who has chosen no head of their own.
#pragma once

#include <map>

#include "Common/Singleton.h"
#include "Common/xml/Zan_XmlNode.h"

struct Zan_TitleTemplete {
    uint8_t titleID = 0;
    std::string titleName;
    std::string mFaceFrame;
    std::string fFaceFrame;
    std::string mCardFrame;
    std::string fCardFrame;
    int32_t levelNeed = 0;
    int32_t rankNeed = 0;

    void init(const Zan_XmlNode& node);

    const std::string& faceFrame(bool male) const { return male ? mFaceFrame : fFaceFrame; }
    const std::string& cardFrame(bool male) const { return male ? mCardFrame : fCardFrame; }
};

/// Stays loaded from one login to the next.
class Zan_TitleManager : public Singleton<Zan_TitleManager> {
public:
    Zan_TitleManager();

    const Zan_TitleTemplete* getTitleByID(uint8_t id) const;

private:
    std::map<uint8_t, Zan_TitleTemplete> titles_;
};
