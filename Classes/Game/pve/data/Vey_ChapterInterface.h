// The entrance of one chapter in one difficulty. It asks for the chapter's dungeons once a day, and opens
// the dungeon map. Vey_AbsolvedConfigure makes and keeps these.
#pragma once

#include "Game/player/CCFunctionInterface.h"
#include "Game/pve/data/CampaignMessages.h"
#include "Game/pve/data/CampaignTables.h"
#include "Game/ui/PendingRequest.h"

class Vey_ChapterInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_ChapterInterface(int type, int chapterId, int pageId = 0)
        : type_(type), chapterId_(chapterId), pageId_(pageId) {}

    Ref<Zan_LayerWindow> createFunctionDialog() override;
    /// Does nothing while the chapter is locked. The map opens only while the player waits for it.
    void onEntryClicked(Node* sender) override;
    /// Opens the dungeon map with the state that is there; answers whether it did.
    bool enterChapter();

    int getType() const { return type_; }
    int getChapterId() const { return chapterId_; }
    int getPageId() const { return pageId_; }
    const Vey_ChapterData* getChapterData() const;
    const Vey_ChapterPage* getChapterPage() const;

    // The dungeon map changes these two as the player fights. Each is null until the server has sent it.
    Vey_ChapterProgress* getChapterProgress() const;
    Vey_BattleInfo* getBattleInfo() { return battleInfo_ ? &*battleInfo_ : nullptr; }

    /// The progress has moved past this chapter.
    bool complated() const;
    /// The battle info is today's.
    bool hasRequestedData() const;

    void cs_battle_star_reward(uint16_t chapterId, uint16_t boxBit);
    void cs_battle_reset_dungeon(uint8_t type, uint16_t dungeonId) {
        send(BattleResetDungeon{type, dungeonId});
    }

private:
    void sc_battle_info(const BattleInfoReply& reply);

    int type_;
    int chapterId_;
    int pageId_;
    std::optional<Vey_BattleInfo> battleInfo_;
    PendingRequest entering_;
};
