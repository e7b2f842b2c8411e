#include "Game/union/data/UnionChapterMessages.h"
#include "Game/union/data/UnionChapterTables.h"
#include "sandbox/Server.h"
#include "sandbox/union/Union.h"

namespace sandbox {
namespace {

/// The union has been through the chapters before this one.
constexpr uint32_t currentChapter = 3;

family_instance_open_state::Status statusOf(uint32_t chapterID) {
    if (chapterID == currentChapter) return family_instance_open_state::fighting;
    return chapterID < currentChapter ? family_instance_open_state::selectable
                                      : family_instance_open_state::locked;
}

FamilyfightInstanceOpenStateReply listChapters(Player& player, const FamilyfightInstanceOpenState&) {
    if (!ownUnion(player).isHasUnion) return {};
    static const UnionChapterTables tables;
    FamilyfightInstanceOpenStateReply reply{.attackTimes = 3,
                                            .buyPrice = 50,
                                            .buyPriceTimes = 1,
                                            .buyLeftTimes = 2,
                                            .nextChapterID = currentChapter};
    for (const UnionChapterTemplete& chapter : tables.chapters()) {
        reply.chapters.push_back({chapter.chapterID, statusOf(chapter.chapterID)});
    }
    return reply;
}

}  // namespace

void serveUnionChapters(Server& server) {
    server.answer(listChapters);
}

}  // namespace sandbox
