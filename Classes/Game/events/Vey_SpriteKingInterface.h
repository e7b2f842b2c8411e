// The emperor event's entrance: it shows the trainer who holds the king race's seat, his sex and his team,
// and keeps the pictures of the five sign-in boxes. The team comes as another trainer's whole line-up; asked
// for one monster of it, the same reply opens the line-up window at that monster instead.
#pragma once

#include "Game/events/data/EmperorRules.h"
#include "Game/monsters/data/GerData.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/ui/PendingRequest.h"

struct TeamDetail;
namespace engine {
class SpriteFrame;
}

/// The pictures of one box, by state.
struct Vey_Kingbox {
    uint16_t day = 0;
    std::string unopen;
    std::string open;
    std::string empty;
    void init(const Zan_XmlNode& node);
};

class Vey_SpriteKingInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_SpriteKingInterface();

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;

    /// The emperor's team in its places; only a showcase reply fills it.
    const std::vector<GerData>& getGerArray() const { return monsters_; }
    bool getIsMale() const { return isMale_; }
    const std::string& getKingBoxResource() const { return boxSheet_; }
    /// The template whose monster the next reply opens the line-up window at; 0 for the showcase.
    uint16_t getGerType() const { return viewedType_; }
    /// Asks for the king's team to show one monster's page, for as long as the seconds.
    void viewMonster(uint16_t typeID, float seconds) {
        viewedType_ = typeID;
        viewing_.hold(seconds);
    }
    /// The trainer whose team was read last.
    uint32_t getKingID() const { return kingID_; }

    /// Hears the next team reply, and only that one: call it before each request.
    void SocketRegist();
    void cs_ger_view_other_dtl(uint32_t roleID, uint16_t value);
    void removeAllGerdata();
    /// The frame of the first box of that day, or null.
    engine::SpriteFrame* getSpriteFameFromDay(uint16_t day, KingBoxState state) const;

private:
    void initKingBoxConfig();
    void sc_ger_view_other_dtl(const TeamDetail& team);

    std::vector<GerData> monsters_;
    PendingRequest viewing_;
    bool isMale_ = true;
    std::string boxSheet_;
    std::vector<Vey_Kingbox> boxes_;
    uint16_t viewedType_ = 0;
    uint32_t kingID_ = 0;
};
