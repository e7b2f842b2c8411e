// The treasure hunt: a board of sixteen prizes, and the explore results that its window has yet to play.
#pragma once

#include <bitset>
#include <deque>

#include "Common/Singleton.h"
#include "Game/events/data/TreaHouseMessages.h"
#include "Game/events/data/TreasureEvent.h"
#include "Game/ui/PendingRequest.h"
#include "Game/ui/Zan_MessageList.h"

class Zan_KingTreasuresEventManager : public Singleton<Zan_KingTreasuresEventManager>, public TreasureEvent {
public:
    static constexpr size_t cellCount = 16;

    Zan_KingTreasuresEventManager();

    void cs_onLoading_Scene() { cs_treaHouse_is_open(); }
    /// If it is, the list, the ranking and the base boxes are fetched too.
    void cs_treaHouse_is_open();
    void cs_treaHouse_get_list();
    /// For the window that plays the explores back: shows the wait box. The results of the reply wait for
    /// the window only while the player waits for them; otherwise they go onto the board at once.
    void awaitExplore(Node& window);
    /// Whether the last explore reply came while its window waited for it.
    bool isExploreWatched() const { return exploreWatched_; }
    /// The server decides whether an explore is free.
    void cs_treaHouse_explore_one();
    void cs_treaHouse_explore_ten();
    void cs_treaHouse_refresh();
    void cs_treaHouse_open_base_box(uint8_t boxNumber);
    void cs_treaHouse_get_rankInfo();
    void cs_treaHouse_get_rank_Reward();
    void cs_treaHouse_get_baseBoxRewardInfo();

    bool getIsOpen() const { return isOpen_; }
    void setIsOpen(bool isOpen) { isOpen_ = isOpen; }
    uint32_t getMark() const override { return selfRank_.mark; }
    /// The multiplier of the next prize. The window keeps it up to date while it plays results.
    uint16_t getMutiply() const { return mutiply_; }
    void setMutiply(uint16_t multiplier) { mutiply_ = multiplier; }

    /// Null outside 1 to 16.
    const p_treaHouse_card* queryCardByPos(int pos) const override;

    /// How many base boxes have been reached, as the server says it.
    uint8_t getBoxProgress() const { return boxProgress_; }
    /// A box that does not exist counts as opened.
    bool getIsBoxOpened(uint8_t boxNumber) const;

    void askRefresh() override { cs_treaHouse_refresh(); }
    void askOpenBaseBox(uint8_t boxNumber) override { cs_treaHouse_open_base_box(boxNumber); }
    void askRanking() override { cs_treaHouse_get_rankInfo(); }
    void askRankReward() override { cs_treaHouse_get_rank_Reward(); }
    int getBoxesReached() const override { return boxProgress_; }
    bool isBoxOpened(int boxNumber) const override { return getIsBoxOpened(static_cast<uint8_t>(boxNumber)); }
    /// By row of the server's table.
    const Zan_RewardData* getRewardDataByIndex(int index) const override;

    size_t getSearchTentimesListSize() const { return exploreQueue_.size(); }
    /// Takes the oldest result and answers its hits. Only now do its refills reach the board, which so
    /// changes in step with the playback.
    std::optional<std::vector<p_treaHouse_card>> getFrontOneTimeExplore();
    /// The results that no window will play go onto the board: their refills, and the multiplier that their
    /// hits leave.
    void settleExplores();

    /// A row of a gains list, without its title.
    static Zan_MessageTitleWithDetail getSampleInfo(const p_treaHouse_card& card, uint16_t multiplier);

private:
    void sc_treaHouse_is_open(const TreaHouseIsOpenResult& reply);
    void sc_treaHouse_get_list(const TreaHouseListReply& reply);
    void sc_treaHouse_explore(const TreaHouseExploreResult& reply, uint8_t times);
    void sc_treaHouse_refresh(const TreaHouseRefreshResult& reply);
    void sc_treaHouse_open_base_box(const TreaHouseOpenBaseBoxResult& reply);

    const TreasureBaseBox* findBox(int boxNumber) const override;
    void replaceNewCard(const p_treaHouse_card& card);
    void setOpenedBoxes(const std::vector<TreaHouseOpenedBox>& opened);

    bool isOpen_ = false;
    uint16_t mutiply_ = 0;
    std::array<p_treaHouse_card, cellCount> cards_;
    std::deque<p_treaHouse_card_oneTime> exploreQueue_;
    PendingRequest watching_;
    bool exploreWatched_ = false;
    uint8_t boxProgress_ = 0;
    std::vector<TreasureBaseBox> boxTable_;
    /// By box number.
    std::bitset<baseBoxCount + 1> boxOpened_;
};
