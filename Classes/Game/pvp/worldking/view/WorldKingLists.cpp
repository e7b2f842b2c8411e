/*
 * Fills the battlefield's ranking and record windows. Listeners set up in the constructors take
 * the server's replies, clear the messages on screen and call dirty(), and onResetWnd then lays
 * out the rows. The rankings keep copies of the pages they receive, while the record list reads
 * its rows from the entrance at each reset. The kind given to the record window settles which
 * replies it hears, which rows it shows and which replay request it sends.
 */
#include "Game/pvp/worldking/view/WorldKingLists.h"

#include "Game/player/Vey_FunctionManager.h"
#include "Game/pvp/worldking/data/Vey_WorldKingInterface.h"
#include "Game/pvp/worldking/view/WorldKingCells.h"
#include "Game/ui/Zan_Message.h"

namespace {

constexpr std::string_view battleGround = "pic_map/pic_map_7.pvr.ccz";

// Looked up anew for each request, because the descriptions below are constants that outlive an
// entrance, which goes with a logout. An entrance must exist when this is called; the record
// window tests source_ before it asks for a replay.
Vey_WorldKingInterface& king() {
    return *findEntrance<Vey_WorldKingInterface>();
}

const tournament::ReplayDescription battlefieldReplays{
    .functionType = FunctionType::worldKing,
    .request = [](uint64_t replayID) { king().cs_alien_fight_replay(replayID); },
    .kind = FightKind::worldKingReplay,
    .background = battleGround};
const tournament::ReplayDescription ownReplays{
    .functionType = FunctionType::worldKing,
    .request = [](uint64_t replayID) { king().cs_alien_self_fight_replay(replayID); },
    .kind = FightKind::worldKingOwnReplay,
    .background = battleGround};

Ref<Node> holderOf(Zan_LayerWindow& owner) {
    auto holder = make<Node>();
    owner.addChild(holder);
    return holder;
}

}  // namespace

// The rankings

Vey_LayerWorldKingRank::Vey_LayerWorldKingRank(Vey_WorldKingInterface& source)
    : source_(&source), left_(holderOf(*this)), right_(holderOf(*this)) {
    // A row made without data is used just for its measurements.
    cellSize_ = make<Vey_NodeWorldKingKill>()->getSize();
    listen<Vey_WorldKingKillRank>([this](const Vey_WorldKingKillRank& page) {
        Zan_Message::removeALLMessage();
        // An empty page leaves the former rows standing: after a page of 10 fighters, an empty one
        // still shows those 10. A page with rows replaces the list whole and is not appended.
        if (!page.fighters.empty()) killRank_ = page.fighters;
        dirty();
    });
    listen<Vey_WorldKingMuiltKillRank>([this](const Vey_WorldKingMuiltKillRank& page) {
        Zan_Message::removeALLMessage();
        if (!page.fighters.empty()) streakRank_ = page.fighters;
        dirty();
    });
    dirty();
}

void Vey_LayerWorldKingRank::setScrollSizeL(Size size) {
    left_->setContentSize(size);
    dirty();
}

// One row's width to the right of the left list.
void Vey_LayerWorldKingRank::setScrollSizeR(Size size) {
    right_->setContentSize(size);
    // The right list starts where a left row ends: with rows 300 wide it stands at x = 300,
    // whatever size setScrollSizeL was given.
    right_->setPosition({cellSize_.width, 0});
    dirty();
}

void Vey_LayerWorldKingRank::onResetWnd() {
    // Both lists are laid out with the size of a kill row, so the streak rows have to fit that
    // size too.
    leftList_.show(left_, cellSize_, killRank_,
                   [](const Vey_WorldKingFighter2& row) { return make<Vey_NodeWorldKingKill>(row); });
    rightList_.show(right_, cellSize_, streakRank_,
                    [](const Vey_WorldKingFighter3& row) { return make<Vey_NodeWorldKingMultiKill>(row); });
}

void Vey_LayerWorldKingRank::cs_alien_view_other(uint32_t roleID) {
    // Without the entrance no request can go out, so the waiting message must not go up either.
    if (!source_) return;
    Zan_Message::showWait();
    source_->cs_alien_view_other(roleID);
}

// The records

Vey_LayerWorldKingRecord::Vey_LayerWorldKingRecord(Vey_WorldKingInterface& source, RecordType kind)
    : TournamentReplayDelegate(*this, kind == RecordType::own ? ownReplays : battlefieldReplays),
      source_(&source),
      kind_(kind),
      holder_(holderOf(*this)) {
    rowSize_ = make<Vey_NodeWorldKingRecord>()->getSize();
    // Each kind listens for its own replies alone, so a battlefield reply neither redraws an own
    // list nor starts a replay from it.
    if (kind_ == RecordType::own) {
        onArrival({Vey_WorldKingSelfRecord::id}, [this] {
            Zan_Message::removeALLMessage();
            dirty();
        });
        listen<WorldKingSelfReplayReply>(
            [this](const WorldKingSelfReplayReply& reply) { playReplay(reply.fight); });
    } else {
        onArrival({Vey_WorldKingRecord::id}, [this] {
            Zan_Message::removeALLMessage();
            dirty();
        });
        listen<WorldKingReplayReplyAll>(
            [this](const WorldKingReplayReplyAll& reply) { playReplay(reply.fight); });
    }
    dirty();
}

void Vey_LayerWorldKingRecord::setScrollSize(Size size) {
    holder_->setContentSize(size);
    // A new size takes the list back to its start, so a further call loses the player's place.
    list_.setScroll(0);
    dirty();
}

void Vey_LayerWorldKingRecord::onResetWnd() {
    if (!source_) return;
    if (kind_ == RecordType::own) {
        list_.show(holder_, rowSize_, source_->getSelfRecords(), [](const Vey_WorldKingRecordData& record) {
            return make<Vey_NodeWorldKingRecord>(record);
        });
    } else {
        list_.show(holder_, rowSize_, source_->getRecords(), [](const Vey_WorldKingRecord2Data& record) {
            return make<Vey_NodeWorldKingRecord>(record);
        });
    }
}

void Vey_LayerWorldKingRecord::fightRepaly(uint64_t replayID, std::string first, std::string second) {
    if (!source_) return;
    // The entrance learns the ID before the request leaves. Which request that is depends on the
    // description chosen by kind_ in the constructor, not on which of the two replay methods was
    // called.
    source_->setNowReplayID(replayID);
    onRecrodRequest(replayID, std::move(first), std::move(second));
}

void Vey_LayerWorldKingRecord::fightSelfRepaly(uint64_t replayID, std::string first, std::string second) {
    if (!source_) return;
    source_->setNowReplayID(replayID);
    onRecrodRequest(replayID, std::move(first), std::move(second));
}
