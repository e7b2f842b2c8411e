// The technologies that the union holds, what has been donated to them, and the bonuses that they give.
#pragma once

#include "Common/net/Messaging.h"
#include "Game/union/data/UnionTechnologyMessages.h"

/// The technologies whose bonuses other features show.
namespace TechnologyNumber {
inline constexpr uint32_t dungeonReward = 109;
/// The homeland's yield from seeds of type 3, and from those of type 1.
inline constexpr uint32_t seedType3Yield = 110;
inline constexpr uint32_t seedType1Yield = 111;
}  // namespace TechnologyNumber

class Zan_UniontechnologyDataManager : public Singleton<Zan_UniontechnologyDataManager>,
                                       private MessageListener {
public:
    static constexpr int pageCount = 4;
    static constexpr int32_t noBonus = -1;

    Zan_UniontechnologyDataManager();

    /// A page, counted from 1, in the order of display.
    std::vector<p_familyTekDtl> getArrayByType(int page) const;
    const p_familyTekDtl* getTechnologyDetailByID(uint32_t tekID) const;
    size_t getTechnologyCount() const { return technologies_.size(); }
    /// How much of the material has been donated toward the technology's next level.
    int32_t getMaterialNumByID(uint32_t tekID, uint32_t materialID) const;
    /// The bonus of a technology by its number, or `noBonus`. A rate is in ten-thousandths.
    int32_t getTecAddValueByTypeNum(uint32_t number) const;

    /// The union coins for each unit of the donation that is under way.
    float getUnionMoney() const { return unionMoney_; }
    void setUnionMoney(float coinsPerUnit) { unionMoney_ = coinsPerUnit; }

    void cs_familyTek_info() { send(FamilyTekInfo{}); }
    void cs_familyTek_donate(uint32_t tekID, uint32_t materialID, TecMaterial::Type type, int32_t amount);

private:
    void sc_familyTek_donate(const FamilyTekDonateResult& reply);
    void sc_familyTek_levelup(const FamilyTekLevelUp& push);

    /// In the server's order; a technology that levels up moves to the end.
    std::vector<p_familyTekDtl> technologies_;
    float unionMoney_ = 0;
};
