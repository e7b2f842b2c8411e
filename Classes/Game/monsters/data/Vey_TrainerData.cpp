/*
 * Keeps the trainer's specialization, price, pictures and equipment uids. The cs_ methods send
 * requests, and the sc_ methods registered in the constructor store what the replies bring. A
 * choice becomes the current specialization only when the server confirms it.
 */
#include "Game/monsters/data/Vey_TrainerData.h"

#include "Common/Lookup.h"
#include "Common/xml/Table.h"
#include "Game/items/data/ItemType.h"
#include "Game/ui/Zan_Message.h"

Vey_TrainerData::Vey_TrainerData()
    : images_(indexBy(&Vey_TRImage::roleType,
                      readRows<Vey_TRImage>("xml/description/trimage.xml", "*|trskill"))) {
    listen(&Vey_TrainerData::sc_trSpecial_info);
    listen(&Vey_TrainerData::sc_trSpecial_clear);
    listen(&Vey_TrainerData::sc_trSpecial_select);
}

void Vey_TrainerData::cs_trSpecial_info() {
    send(TrSpecialInfo{});
}

void Vey_TrainerData::sc_trSpecial_info(const TrSpecialInfoReply& reply) {
    specailID_ = reply.specailID;
    trainerID_ = reply.trainerID;
    cost_ = reply.cost;
}

void Vey_TrainerData::cs_trSpecial_select(int16_t specialization) {
    // Kept because the reply is read for its result code alone; sc_trSpecial_select takes the
    // confirmed specialization from here.
    lastSelctID_ = specialization;
    Zan_Message::showWait();
    send(TrSpecialSelect{specialization});
}

// The window that asked removes the wait box and reports a failure.
void Vey_TrainerData::sc_trSpecial_select(const TrSpecialSelectResult& reply) {
    if (reply.result == trSpecialSuccess) specailID_ = lastSelctID_;
}

void Vey_TrainerData::cs_trSpecial_clear() {
    Zan_Message::showWait();
    send(TrSpecialClear{});
}

void Vey_TrainerData::sc_trSpecial_clear(const TrSpecialClearResult& reply) {
    // The wait box goes first; done after showResult, this would remove the result message as
    // well.
    Zan_Message::removeALLMessage();
    if (reply.result == trSpecialSuccess) specailID_ = Specialization::none;
    Zan_Message::showResult(trSpecialClearFailures, reply.result);
}

const Vey_TRImage* Vey_TrainerData::getImage(int32_t trainerID) const {
    if (const Vey_TRImage* image = valueAt(images_, trainerID)) return image;
    // The map is ordered by id, so its first entry is the one with the lowest id.
    return images_.empty() ? nullptr : &images_.begin()->second;
}

uint64_t Vey_TrainerData::getEquipment(TrainerSlot slot) const {
    const uint64_t* uid = valueAt(equipment_, slot);
    return uid ? *uid : 0;
}

void Vey_TrainerData::setEquipment(uint8_t position, uint64_t uid) {
    // The position is checked before the cast, so the map gets no keys outside the trainer's
    // positions.
    if (ItemPosition::isOnTrainer(position)) equipment_[TrainerSlot{position}] = uid;
}
