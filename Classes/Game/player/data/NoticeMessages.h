// The server's public notices.
#pragma once

#include "Common/net/Wire.h"

struct MessageNotice {
    static constexpr MessageId id = 10302;
    /// 0 when none is held.
    uint32_t highestNoticeId = 0;
    void fields(auto& io) { io(highestNoticeId); }
};

struct sNoticeInfo {
    uint32_t noticeId = 0;
    std::string title;
    std::string text;
    void fields(auto& io) { io(noticeId, title, text); }
};

struct MessageNoticeReply {
    static constexpr MessageId id = 10303;
    /// No more than two ids follow, whatever this says.
    uint16_t idCount = 0;
    uint32_t firstId = 0;
    uint32_t contentNoticeId = 0;
    std::vector<sNoticeInfo> notices;
    std::optional<std::string> topNotice;

    void fields(auto& io) {
        io(idCount);
        if (idCount >= 1) io(firstId);
        if (idCount >= 2) io(contentNoticeId);
        io(notices, topNotice);
    }
};
