// The frames and the name colour that go with each star, for cards, heads and item icons.
#pragma once

#include <array>

#include "Common/Engine.h"
#include "Common/Singleton.h"
#include "Common/xml/Zan_XmlNode.h"

enum class HeadFrame : uint8_t { monster = 0, item = 1 };

struct Vey_CardProperty {
    int star = 0;
    Color headFrameColor{0, 0, 0};
    std::string cardFrame;
    std::array<std::string, 3> rankFrames;
    std::array<std::string, 2> headFrames;

    void init(const Zan_XmlNode& node);
    const std::string& getRankFrameByRank(int rank) const;
    const std::string& getHeadFrame(HeadFrame kind) const;
};

class Vey_CardPropertyMgr : public Singleton<Vey_CardPropertyMgr> {
public:
    Vey_CardPropertyMgr();

    const Vey_CardProperty* getCardPropertyByStar(int star) const;
    /// The glow of an item icon; null below rank 10.
    static Ref<Node> creatEffectByRank(int rank);

private:
    std::vector<Vey_CardProperty> properties_;
};
