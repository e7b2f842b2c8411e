// The messages of recharging: the offers already bought, the payments that the server credits, and the
// receipts that a store's client may have verified.
#pragma once

#include "Common/net/Wire.h"

/// Answered by RoleUpdatePayInfo.
using PayExtInfo = AnsweredBy<EmptyMessage<11964>, 10131>;

/// A store has told the server of a payment.
struct RolePayCredited {
    static constexpr MessageId id = 10196;
    uint8_t result = 0;
    /// Diamonds bought so far.
    uint32_t goldPay = 0;
    uint8_t firstPay = 0;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(goldPay, firstPay);
    }
};

inline constexpr uint32_t receiptKind = 1001;

struct RolePayIos {
    static constexpr MessageId id = 10190;
    std::string receipt;
    uint32_t kind = receiptKind;
    std::string extra;
    std::string macAddress;
    uint8_t reserved = 0;
    void fields(auto& io) { io(receipt, kind, extra, macAddress, reserved); }
};

struct RolePayIosResult {
    static constexpr MessageId id = 10191;
    uint8_t result = 0;
    std::string receipt;
    uint32_t goldPay = 0;
    uint8_t firstPay = 0;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(receipt, goldPay, firstPay);
        if (result >= 2 && result <= 4) io(receipt);
    }
};

struct RolePay91 {
    static constexpr MessageId id = 10192;
    std::string receipt;
    uint32_t number = 0;
    std::string extra;
    std::string macAddress;
    void fields(auto& io) { io(receipt, number, extra, macAddress); }
};

/// No reply id is bound to it.
struct RolePay91Result {
    uint8_t result = 0;
    std::string receipt;
    uint32_t goldPay = 0;
    uint8_t firstPay = 0;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(receipt, goldPay, firstPay);
        if (result == 3) io(receipt);
    }
};
