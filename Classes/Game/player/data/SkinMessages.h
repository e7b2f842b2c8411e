// The messages of the trainer's skins. Here the result 0 means success.
#pragma once

#include "Common/net/Wire.h"
#include "Common/text/ResultText.h"

// The shop replies use 1 for success, so a check copied from there would misread these results.
inline constexpr uint8_t skinSuccess = 0;

/// An owned skin.
struct Vey_RoleSKinInfo {
    int32_t skinID = 0;
    /// The highest stage activated; 0 after composing.
    int8_t stageID = 0;
    // The order here is the order on the wire. SkinActivate sends this same record, so a change
    // affects both the owned list and that request.
    void fields(auto& io) { io(skinID, stageID); }
};

using SkinInfo = EmptyMessage<20911>;

struct SkinInfoReply {
    static constexpr MessageId id = 20912;
    std::vector<Vey_RoleSKinInfo> skins;
    int32_t wornSkinID = 0;
    void fields(auto& io) { io(skins, wornSkinID); }
};

using SkinCompose = ValueMessage<20901, int32_t>;

struct SkinComposeResult {
    static constexpr MessageId id = 20902;
    uint8_t result = 0;
    void fields(auto& io) { io(result, wire::Unused{1}); }
};

// Codes are particular to each reply: a missing skin is 3 here and in skinActivateTexts, but 1 in
// skinEquipTexts. A table must not be used for another reply.
inline constexpr ResultText skinComposeTexts[] = {
    {0, "激活成功"}, {1, "材料不足"}, {2, "未知错误"}, {3, "没有该皮肤"}, {4, "性别不同"},
};

using SkinActivate = RecordMessage<20903, Vey_RoleSKinInfo>;
using SkinActivateResult = ResultMessage<20904>;

// Code 2 refuses a stage whose predecessor is not active, and 5 one that is active already.
inline constexpr ResultText skinActivateTexts[] = {
    {0, "激活成功"}, {1, "材料不足"},       {2, "前一条属性未激活"}, {3, "没有该皮肤"},
    {4, "未知错误"}, {5, "该属性已经激活"}, {6, "没有该属性"},
};

using SkinEquip = ValueMessage<20905, int32_t>;
using SkinEquipResult = ResultMessage<20906>;

inline constexpr ResultText skinEquipTexts[] = {{0, "装备成功"}, {1, "没有该皮肤"}, {2, "错误"}};

using SkinEquipDown = EmptyMessage<20907>;
using SkinEquipDownResult = ResultMessage<20908>;

inline constexpr ResultText skinEquipDownTexts[] = {{0, "卸下成功"}, {1, "您没有装备该皮肤"}};
