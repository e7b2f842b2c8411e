// The fixture of this area's tests: the player is 云雀, role 7, and it is second 1000 on the server.
#pragma once

#include <sys/resource.h>

#include <csignal>

#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_FriendManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "tests/support/game/ManagerTest.h"

class SocialTest : public ManagerTest {
protected:
    static constexpr uint32_t self = 7;

    SocialTest() {
        Zan_RoleData::getInstance();
        receive(RoleInfoReply{{.uid = self, .name = "云雀", .sex = 1, .level = 80}});
        setServerTime(1000);
        sentIds();
    }

    static Zan_FriendManager& friends() { return *Zan_FriendManager::getInstance(); }

    void setFriends(std::vector<Zan_DataFriend> people) {
        friends();
        receive(FriendGetListReply{FriendListKind::friends, std::move(people), 5, 20});
    }
};

/// While it lives, no file can grow past a few bytes, and a write that tries raises the signal.
class FullDisk {
public:
    explicit FullDisk(void (*onFull)(int)) : handler_(std::signal(SIGXFSZ, onFull)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit tight{60, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit limit_{};
};
