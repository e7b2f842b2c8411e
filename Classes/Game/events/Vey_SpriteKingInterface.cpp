/*
 * Reads the box pictures once, at construction, and uses one team reply for two purposes.
 * SocketRegist() sets up a handler that removes itself on the first reply and passes the team on.
 * While viewedType_ is 0 the team refills the showcase list; otherwise it goes to a comparison
 * window opened at that monster. Both paths take only the team of the trainer who holds the king
 * race's seat.
 */
#include "Game/events/Vey_SpriteKingInterface.h"

#include "Common/Lookup.h"
#include "Common/xml/Table.h"
#include "Game/events/view/EventEntries.h"
#include "Game/events/view/emperor/Zan_LayerEventEmperor.h"
#include "Game/monsters/data/TeamDetail.h"
#include "Game/monsters/view/equipment/Zan_LayerEqCompare.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/RoleRecord.h"
#include "Game/player/data/TeamMessages.h"
#include "Game/player/data/raceKing.h"
#include "Game/ui/Zan_Message.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Director.h"

void Vey_Kingbox::init(const Zan_XmlNode& node) {
    node.read("day", day).read("unopen", unopen).read("open", open).read("empty", empty);
}

Vey_SpriteKingInterface::Vey_SpriteKingInterface() : CCFunctionInterface(FunctionType::emperor) {
    initKingBoxConfig();
}

Ref<Zan_LayerWindow> Vey_SpriteKingInterface::createEntryDialog() {
    return make<Vey_NodeSpriteKingEntry>();
}

Ref<Zan_LayerWindow> Vey_SpriteKingInterface::createFunctionDialog() {
    return Zan_LayerEventEmperor::create(Zan_LayerEventEmperor::Frame::window);
}

void Vey_SpriteKingInterface::initKingBoxConfig() {
    const Zan_XmlNode table = readTable("xml/king_box.xml");
    const std::vector<const Zan_XmlNode*> groups = table.queryNodesByName("Kingboxs");
    if (groups.empty()) return;
    boxSheet_ = groups.front()->queryAttributeByName("Resource");
    // Each group replaces the boxes of the one before it.
    for (const Zan_XmlNode* group : groups) boxes_ = group->rows<Vey_Kingbox>("Kingbox");
}

engine::SpriteFrame* Vey_SpriteKingInterface::getSpriteFameFromDay(uint16_t day, KingBoxState state) const {
    // The frame is looked up by name below, so its sheet has to be loaded first.
    if (!boxSheet_.empty()) engine::loadSheet(boxSheet_);
    const Vey_Kingbox* box = findBy(boxes_, &Vey_Kingbox::day, day);
    if (!box) return nullptr;
    const std::string* name = state == KingBoxState::unopen  ? &box->unopen
                              : state == KingBoxState::open  ? &box->open
                              : state == KingBoxState::empty ? &box->empty
                                                             : nullptr;
    // A blank name in the table or a state outside the three gives null, as an unknown day does.
    return name && !name->empty() ? engine::findFrame(*name) : nullptr;
}

// The team

void Vey_SpriteKingInterface::SocketRegist() {
    listen<TeamDetail>(GerViewOtherDtlReply::id, [this](const TeamDetail& team) {
        Zan_Message::removeALLMessage();
        stopListening(GerViewOtherDtlReply::id);
        sc_ger_view_other_dtl(team);
    });
}

void Vey_SpriteKingInterface::cs_ger_view_other_dtl(uint32_t roleID, uint16_t value) {
    send(GerViewOtherDtl{{roleID, value}});
}

void Vey_SpriteKingInterface::removeAllGerdata() {
    monsters_.clear();
    isMale_ = true;
}

void Vey_SpriteKingInterface::sc_ger_view_other_dtl(const TeamDetail& team) {
    const uint32_t king = raceKingID();
    // With the seat empty the old showcase goes too, but viewedType_ keeps its value.
    if (king == 0) return removeAllGerdata();
    // A reply for anyone but the race's king leaves the request for one monster standing.
    if (team.roleID == 0 || team.roleID != king) return;
    // The loop below appends, so the old team has to go first; a reply for one monster leaves the
    // showcase alone.
    if (viewedType_ == 0) removeAllGerdata();
    kingID_ = team.roleID;
    // As in the role record, 1 is a man and 2 a woman.
    isMale_ = team.sex == Sex::male;

    ViewedLineUp lineUp = viewedLineUpOf(team);
    if (viewedType_ == 0) {
        for (ViewedMonster& monster : lineUp.monsters) monsters_.push_back(std::move(monster.ger));
        return;
    }
    // Reads and resets in one step: with viewedType_ at 25 the start is looked up for 25 and the
    // field is 0 again, so the next reply fills the showcase, even if no window opens now.
    const int start = startIndexOf(lineUp, std::exchange(viewedType_, 0));
    // The monster's page opens only while the player waits for it.
    if (!viewing_.end()) return;
    if (Scene* scene = engine::runningScene())
        scene->addChild(make<Zan_LayerEqCompare>(std::move(lineUp), start), 1);
}
