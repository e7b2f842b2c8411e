// The fixture of this area's tests: the player is 云雀, role 7.
#pragma once

#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_RoleData.h"
#include "tests/support/game/ManagerTest.h"

/// Fight records without fighters or actions.
inline const std::string wonFight = " 0000 0000 01 ";
inline const std::string lostFight = " 0000 0000 00 ";

class PvpTest : public ManagerTest {
protected:
    static constexpr uint32_t self = 7;

    PvpTest() { logIn(); }

    void logIn(uint8_t vipLevel = 0) {
        Zan_RoleData::getInstance();
        receive(RoleInfoReply{{.uid = self, .name = "云雀", .sex = 1, .level = 80, .vipLevel = vipLevel}});
        sentIds();
    }
};
