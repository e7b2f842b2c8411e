/*
 * Loads the campaign's tables and pictures once, then hands out one shared entrance per chapter
 * and remembers scroll offsets and last chapters by type. The maps fill as they are asked.
 */
#include "Game/pve/data/Vey_AbsolvedConfigure.h"

#include "Common/Lookup.h"
#include "Game/pve/data/Vey_ChapterInterface.h"
#include "engine/render/Pictures.h"

// The base is built from load() before the body runs, so the sheet and the pages are known when
// their pictures are loaded.
Vey_AbsolvedConfigure::Vey_AbsolvedConfigure() : CampaignTables(load()) {
    if (!starBoxSheet.empty()) engine::loadSheet(starBoxSheet);
    for (const Vey_ChapterPageList& list : pageLists) {
        for (const Vey_ChapterPage& page : list.pages) page.loadResource2SpriteCache();
    }
}

Vey_AbsolvedConfigure::~Vey_AbsolvedConfigure() = default;

engine::SpriteFrame* Vey_AbsolvedConfigure::getFrameName(int box, StarBoxState state) const {
    const auto* frames = elementAt(starBoxFrames, box);
    return frames ? engine::findFrame((*frames)[static_cast<size_t>(state)]) : nullptr;
}

Vey_ChapterInterface* Vey_AbsolvedConfigure::getChapterInterface(int chapterId, int type) {
    // Creates an empty entry for a new pair, which the next line fills; later calls get the same
    // object.
    Ref<Vey_ChapterInterface>& entrance = interfaces_[{type, chapterId}];
    if (!entrance) entrance = make<Vey_ChapterInterface>(type, chapterId);
    return entrance;
}

int Vey_AbsolvedConfigure::getLastLookChapter(int type) const {
    const int* chapterId = valueAt(lastLookChapters_, type);
    return chapterId ? *chapterId : -1;
}

float Vey_AbsolvedConfigure::getLastPos(int type) {
    // A type without a stored offset gets an entry of 0.
    return getInstance()->lastPositions_[type];
}

void Vey_AbsolvedConfigure::setLastPos(float offset, int type) {
    if (isAlive()) getInstance()->lastPositions_[type] = offset;
}
