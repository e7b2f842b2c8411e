// The three timed event stages: the world bosses Hu Lao and Nan Man, and the Hua Rong run. It is made
// before any of their screens, so a screen's handler finds the record already changed.
#pragma once

#include "Common/Singleton.h"
#include "Game/pve/data/BossEvent.h"
#include "Game/pve/data/BossMessages.h"
#include "Game/pve/data/HuaRongMessages.h"

struct EventStages {
    Zan_EventData huLao;
    Zan_EventData2 huaRong;
    Zan_EventData nanMan;

    Zan_EventData& of(const BossEvent& event) { return event == huLaoEvent ? huLao : nanMan; }
};

class Zan_EventManager : public Singleton<Zan_EventManager>, public MessageListener {
public:
    Zan_EventManager();

    static Zan_EventManager* getInstence() { return getInstance(); }

    /// The screens write a few fields themselves, such as the reborn time after a fight.
    EventStages& getEvenlist() { return events_; }
    bool getIsHulaoOnLine() const { return isHulaoOnLine_; }
    bool getIsNanMOnLine() const { return isNanMOnLine_; }
    /// Kept for the Hua Rong windows.
    uint8_t getHRClickIndex() const { return huaRongClickIndex_; }
    void setHRClickIndex(uint8_t index) { huaRongClickIndex_ = index; }
    /// The server keeps all of the events' state, so there is nothing to save.
    void saveEvent() {}

    // No request shows a wait box; its caller does.

    void cs_hula_open_time() { huLaoEvent.send(BossOpenTime{}); }
    void cs_hula_open() { huLaoEvent.send(BossOpen{}); }
    void cs_hula_close() { huLaoEvent.send(BossClose{}); }
    void cs_hula_buff(uint8_t kind) { huLaoEvent.send(BossBuff{kind}); }
    void cs_hula_last_info() { huLaoEvent.send(BossLastInfo{events_.huLao.curSaveInfoID}); }
    void cs_hula_cur_info() { huLaoEvent.send(BossCurInfo{}); }
    void cs_hula_fight() { huLaoEvent.send(BossFight{}); }
    void cs_hula_reborn() { huLaoEvent.send(BossReborn{}); }
    /// Offline play has a reply but no request.
    void cs_hula_offline_play() {}

    void cs_nanm_open_time() { nanManEvent.send(BossOpenTime{}); }
    void cs_nanm_open() { nanManEvent.send(BossOpen{}); }
    void cs_nanm_close() { nanManEvent.send(BossClose{}); }
    void cs_nanm_buff(uint8_t kind) { nanManEvent.send(BossBuff{kind}); }
    void cs_nanm_last_info() { nanManEvent.send(BossLastInfo{events_.nanMan.curSaveInfoID}); }
    void cs_nanm_cur_info() { nanManEvent.send(BossCurInfo{}); }
    void cs_nanm_fight() { nanManEvent.send(BossFight{}); }
    void cs_nanm_reborn() { nanManEvent.send(BossReborn{}); }
    void cs_nanm_offline_play() {}

    void cs_hron_open_time() { send(HronOpenTime{}); }
    void cs_hron_info() { send(HronInfo{}); }
    void cs_hron_info_on() { send(HronInfoOn{}); }
    void cs_hron_select(uint8_t difficulty) { send(HronSelect{difficulty}); }
    void cs_hron_pass() { send(HronPass{}); }
    void cs_hron_last_rank_list(uint8_t star) { send(HronLastRankList{star}); }
    void cs_hron_cur_rank_list(uint8_t star) { send(HronCurRankList{star}); }
    void cs_hron_buy(uint8_t kind) { send(HronBuy{kind}); }
    void cs_hron_fight(uint8_t route) { send(HronFight{route}); }
    void cs_hron_rank() { send(HronRank{}); }
    void cs_hron_succ_reward() { send(HronSuccReward{}); }

private:
    /// What the two bosses have in common.
    void listenToBoss(const BossEvent& event);
    void listenToHuLao();
    void listenToNanMan();
    void listenToHuaRong();

    void sc_hron_info_on(const HronRunState& reply);
    void sc_hron_buy(const HronBuyResult& reply);
    void sc_event_online(const BossOnlinePush& push);

    EventStages events_;
    bool isHulaoOnLine_ = false;
    bool isNanMOnLine_ = false;
    uint8_t huaRongClickIndex_ = 0;
};
