// "xml/functions.xml": the name, icons and need level of every feature, and the level gates that follow.
#pragma once

#include "Common/Singleton.h"
#include "Common/text/ResultText.h"
#include "Common/xml/Zan_XmlNode.h"
#include "Game/player/data/FunctionType.h"

struct Vey_FunctionItem {
    uint16_t functionType = 0;
    uint16_t needLevel = 0;
    std::string functionName;
    /// The icon's frames: open, locked, and selected on the command bar.
    std::string enableFile;
    std::string disableFile;
    std::string selectFile;
    /// The layout of the unlock tip; empty for a feature that opens unannounced.
    std::string activateCcbi;
    /// The name plate's frames: open and locked.
    std::string nameEnable;
    std::string nameDisable;
    std::string des;

    void init(const Zan_XmlNode& node);
};

/// Takes the place of a feature's need level in getIsRoleOutOfRestrict.
struct Vey_ActivatyRestrict {
    uint16_t restrictRoleLevel = 0;
    uint8_t restrictVipLevel = 0;
    uint16_t type = 0;

    void init(const Zan_XmlNode& node);
    bool isActivated() const;
};

class Vey_FunctionConfigure : public Singleton<Vey_FunctionConfigure> {
public:
    Vey_FunctionConfigure();

    const Vey_FunctionItem* queryFunctionItemByType(int type) const;
    const Vey_ActivatyRestrict* queryActivatRestrictItemByType(int type) const;
    /// Whether the player may use the feature; false for one that the table lacks.
    bool getIsRoleOutOfRestrict(int type) const;
    /// 0 for a feature that the table lacks.
    int getFunctionLimitLevel(int type) const;

private:
    void addPage(const Zan_XmlNode& page);

    std::vector<Vey_FunctionItem> items_;
    std::vector<Vey_ActivatyRestrict> restricts_;
};

inline constexpr std::string_view functionLockedText = "训练师，此功能%d级开放";

/// Whether the player has the feature's need level. If not, toasts the refusal with that level. A feature
/// that the table lacks is refused without a word.
bool passFunctionLevelGate(int type, std::string_view refusal = functionLockedText);
/// Whether the player has the level. If not, toasts the refusal, a pattern of that level.
bool passLevel(int level, TextId refusal);
/// The same for a restriction of the table. One that the table lacks is open: the server has the last word.
bool passRestriction(int restriction, TextId refusal);
