/*
 * Works out what a homestead's records mean at the present moment, from the server's time and the
 * player's own id, and turns record-book entries into text. Growth is the base test: a machine
 * counts as busy, or as open to energy, only while its crop grows.
 */
#include "Game/homeland/data/Vey_HomeSteadData.h"

#include "Common/Lookup.h"
#include "Common/net/Messaging.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/data/Markup.h"
#include "engine/core/Clock.h"

bool Vey_HomeSteadMachine::isGrowning() const {
    // With endSecond 1000, growth ends at 1000, but isMature() waits for the server to set 0; in
    // between neither holds.
    return seedItemID != 0 && serverTime() < endSecond;
}

bool Vey_HomeSteadMachine::isBusy() const {
    return isGrowning() && serverTime() < addEnergyStopTime;
}

bool Vey_HomeSteadMachine::canAddEnergy() const {
    // At the very second of addEnergyStopTime neither this nor isBusy() is true.
    return isGrowning() && addEnergyStopTime < serverTime();
}

bool Vey_HomeSteadInformation::getCanMating() const {
    return matingCoolSecond < serverTime();
}

uint32_t Vey_HomeSteadData::getRoleID() const {
    return friendID_ ? *friendID_ : Zan_RoleData::getInstance()->getUID();
}

const Vey_HomeSteadMachine* Vey_HomeSteadData::queryHomeSteadMachineByNumber(int number) const {
    return findBy(machines, &Vey_HomeSteadMachine::number, number);
}

Vey_HomeSteadMachine* Vey_HomeSteadData::queryHomeSteadMachineByNumber(int number) {
    return findBy(machines, &Vey_HomeSteadMachine::number, number);
}

int Vey_HomeSteadData::getMaxMunberUnlocked() const {
    // std::ranges::max needs at least one element, hence the 0 for an empty list.
    return machines.empty() ? 0 : std::ranges::max(machines, {}, &Vey_HomeSteadMachine::number).number;
}

std::string Vey_HomeSteadLog::getMark() const {
    const std::tm time = engine::localTime(trigerTime);
    // tm_year counts from 1900 and tm_mon from 0.
    return format(getText("20000247"), time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour,
                  time.tm_min, time.tm_sec);
}

std::string Vey_HomeSteadLog::getRichText() const {
    const auto line = [this](std::string_view textId, const auto& subject) {
        const std::string owner = escapeMarkup(target);
        return format(getText(textId), getMark(), escapeMarkup(roleName), owner, subject, owner, addProduct);
    };
    if (type == Type::mating) return line("20000243", escapeMarkup(monsterName));
    if (type == Type::addEnergy) return line("20000244", machineNumber);
    return {};
}
