// The trainer as a fighter: its pictures, its specialization, its monster record and its equipment.
#pragma once

#include "Common/Singleton.h"
#include "Common/net/Messaging.h"
#include "Game/monsters/data/GerData.h"
#include "Game/monsters/data/TrainerMessages.h"
#include "Game/monsters/data/TrainerTables.h"

/// The trainer's equipment positions.
enum class TrainerSlot : uint8_t {
    weapon = 121,
    gloves = 122,
    clothes = 123,
    glasses = 124,
    watch = 125,
    shoes = 126,
    trainerNO1 = 131,
    trainerNO2 = 132,
    trainerNO3 = 133,
};

class Vey_TrainerData : public Singleton<Vey_TrainerData>, private MessageListener {
public:
    Vey_TrainerData();

    void cs_trSpecial_info();
    void cs_trSpecial_select(int16_t specialization);
    void cs_trSpecial_clear();

    /// An unknown id gets the lowest one's pictures. Null only when the table is empty.
    const Vey_TRImage* getImage(int32_t trainerID) const;
    int32_t getTrainerID() const { return trainerID_; }
    /// One of Specialization.
    int16_t getSpecailID() const { return specailID_; }
    int16_t getLastSelctID() const { return lastSelctID_; }
    /// The price of forgetting; null until the server has named it.
    const Vey_RewardInfo* getCost() const { return cost_ ? &*cost_ : nullptr; }

    /// The monster manager keeps the trainer's record here rather than among the monsters. Null before.
    GerData* getTrainer() { return trainer_ ? &*trainer_ : nullptr; }
    void setTrainer(GerData trainer) { trainer_ = std::move(trainer); }

    /// The item's uid; 0 for an empty slot. The item manager keeps these current.
    uint64_t getEquipment(TrainerSlot slot) const;
    /// The uid 0 empties the slot. A position that is not the trainer's is ignored.
    void setEquipment(uint8_t position, uint64_t uid);

private:
    void sc_trSpecial_info(const TrSpecialInfoReply& reply);
    void sc_trSpecial_select(const TrSpecialSelectResult& reply);
    void sc_trSpecial_clear(const TrSpecialClearResult& reply);

    std::map<int32_t, Vey_TRImage> images_;
    std::optional<GerData> trainer_;
    std::optional<Vey_RewardInfo> cost_;
    std::map<TrainerSlot, uint64_t> equipment_;
    int32_t trainerID_ = 0;
    int16_t specailID_ = Specialization::none;
    int16_t lastSelctID_ = Specialization::none;
};
