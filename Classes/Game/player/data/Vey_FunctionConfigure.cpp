/*
 * Reads the feature table once, in the constructor, and answers from it whether the player's level
 * opens a feature. Features and restrictions are kept in two lists, each searched by type. The
 * queries only answer, while the pass functions at the end also show the player a message on
 * refusal. Both kinds compare levels through `playerHasLevel`.
 */
#include "Game/player/data/Vey_FunctionConfigure.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Common/xml/Zan_XmlFile.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Zan_Message.h"
#include "engine/render/Pictures.h"
#include "engine/render/TextLayout.h"

namespace {

bool playerHasLevel(int level) {
    // The need level itself is enough: 30 passes at 30.
    return Zan_RoleData::getInstance()->getLevel() >= level;
}

// Once is enough: a sheet's frames stay known by name when its texture is freed.
void loadSheetOf(const Zan_XmlNode& node) {
    if (const std::string& sheet = node.queryAttributeByName("resource"); !sheet.empty())
        engine::loadSheet(sheet);
}

}  // namespace

void Vey_FunctionItem::init(const Zan_XmlNode& node) {
    node.read("type", functionType).read("level", needLevel).read("name", functionName).read("des", des);
    node.read("enable", enableFile).read("disable", disableFile).read("select", selectFile);
    node.read("activateccbi", activateCcbi).read("openlable", nameEnable).read("closelable", nameDisable);
}

void Vey_ActivatyRestrict::init(const Zan_XmlNode& node) {
    node.read("type", type).read("level", restrictRoleLevel).read("vip", restrictVipLevel);
}

bool Vey_ActivatyRestrict::isActivated() const {
    // Both levels have to be reached; a high VIP level does not make up for a low trainer level.
    return playerHasLevel(restrictRoleLevel) &&
           Zan_RoleData::getInstance()->getVipLevel() >= restrictVipLevel;
}

Vey_FunctionConfigure::Vey_FunctionConfigure() {
    const std::optional<Zan_XmlNode> root = Zan_XmlFile::readNodesFromFile("xml/functions.xml", "functions");
    if (!root) {
        logError("[Error]:FunctionConfigure init failed");
        // Both lists stay empty then, so getIsRoleOutOfRestrict and passFunctionLevelGate refuse
        // everything, while passRestriction lets everything through.
        return;
    }
    // The root can name a sheet of its own besides those of its pages.
    loadSheetOf(*root);
    for (const Zan_XmlNode* page : root->queryNodesByName("page")) addPage(*page);
    restricts_ = root->rows<Vey_ActivatyRestrict>("restricts|restrict");
    // Texts name the features, and a line that parts one ("异|星战场") reads as two words.
    std::vector<std::string> names;
    // Has to follow the loop over the pages, which fills `items_`.
    for (const Vey_FunctionItem& item : items_) names.push_back(item.functionName);
    engine::keepWhole(names);
}

void Vey_FunctionConfigure::addPage(const Zan_XmlNode& page) {
    loadSheetOf(page);
    // The pages merge into one list, so a type is looked up without knowing its page.
    for (Vey_FunctionItem& item : page.rows<Vey_FunctionItem>("function")) items_.push_back(std::move(item));
}

const Vey_FunctionItem* Vey_FunctionConfigure::queryFunctionItemByType(int type) const {
    return findBy(items_, &Vey_FunctionItem::functionType, type);
}

const Vey_ActivatyRestrict* Vey_FunctionConfigure::queryActivatRestrictItemByType(int type) const {
    return findBy(restricts_, &Vey_ActivatyRestrict::type, type);
}

bool Vey_FunctionConfigure::getIsRoleOutOfRestrict(int type) const {
    // A restriction decides alone, even when it is the milder one: with a row of level 30 and VIP
    // 0, a level 35 player passes although the feature's need level is 50.
    if (const Vey_ActivatyRestrict* row = queryActivatRestrictItemByType(type)) return row->isActivated();
    const Vey_FunctionItem* item = queryFunctionItemByType(type);
    return item && playerHasLevel(item->needLevel);
}

int Vey_FunctionConfigure::getFunctionLimitLevel(int type) const {
    const Vey_FunctionItem* item = queryFunctionItemByType(type);
    return item ? item->needLevel : 0;
}

bool passFunctionLevelGate(int type, std::string_view refusal) {
    const Vey_FunctionItem* item = Vey_FunctionConfigure::getInstance()->queryFunctionItemByType(type);
    if (!item) return false;
    if (playerHasLevel(item->needLevel)) return true;
    // `refusal` is the pattern itself and needs a place for the level; `passLevel` takes a text id
    // instead and fetches the pattern.
    Zan_Message::showMessage(format(refusal, item->needLevel));
    return false;
}

bool passLevel(int level, TextId refusal) {
    if (playerHasLevel(level)) return true;
    Zan_Message::showMessage(format(getText(refusal.id), level));
    return false;
}

bool passRestriction(int restriction, TextId refusal) {
    const auto* row = Vey_FunctionConfigure::getInstance()->queryActivatRestrictItemByType(restriction);
    // Compares the trainer level only; the row's VIP level counts in `isActivated`.
    return !row || passLevel(row->restrictRoleLevel, refusal);
}
