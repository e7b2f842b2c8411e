// The fixture of this area's tests: every manager of the union listens, and the player is role 7.
#pragma once

#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Zan_Message.h"
#include "Game/union/data/Zan_UnionChapterData.h"
#include "Game/union/data/Zan_UnionManager.h"
#include "Game/union/data/Zan_UnionWarDataManager.h"
#include "Game/union/data/Zan_UniontechnologyDataManager.h"
#include "tests/support/game/GameTest.h"

using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;

class UnionTest : public GameTest {
protected:
    static constexpr uint32_t self = 7;

    // The member references below are set before this body runs, so the managers exist when the
    // role's reply arrives.
    UnionTest() {
        Zan_RoleData::getInstance();
        receive(RoleInfoReply{{.uid = self, .name = "云雀", .level = 80}});
        // The ids sent during the set-up are dropped here, so that they do not count in a test.
        sentIds();
    }

    Zan_UnionManager& unions_ = *Zan_UnionManager::getInstance();
    Zan_UnionChapterData& chapters_ = *Zan_UnionChapterData::getInstance();
    Zan_UniontechnologyDataManager& technology_ = *Zan_UniontechnologyDataManager::getInstance();
    // The reference is bound once. A test that destroys the instance must fetch the new one itself
    // and leave war_ alone.
    Zan_UnionWarDataManager& war_ = *Zan_UnionWarDataManager::getInstance();
};
