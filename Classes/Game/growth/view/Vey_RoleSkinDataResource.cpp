/*
 * Lists a skin's hidden attributes, rebuilding the rows from the skin data on each reset.
 */
#include "Game/growth/view/Vey_RoleSkinDataResource.h"

#include "Game/player/data/Vey_RoleSkinData.h"
#include "engine/nodes/Label.h"

constexpr float fontSize = 22;
constexpr Size lineSize{520, 36};

Vey_RoleSkinDataResource::Vey_RoleSkinDataResource(int32_t skinID) : skinID_(skinID) {
    loadLayout("ccbfiles/obj_roleskin_attributes.ccbi");
    dirty();
}

void Vey_RoleSkinDataResource::onResetWnd() {
    std::vector<std::string> lines = Vey_RoleSkinData::getInstance()->getActivateDesBySkinID(skinID_);
    // The heading is an ordinary first row, so it shows even for a skin without attributes. Only
    // the local list is changed.
    lines.insert(lines.begin(), "初次激活皮肤后，还可逐条激活以下隐藏属性！");
    list_.show(holder_, lineSize, std::move(lines),
               [](const std::string& line) { return make<Label>(line, fontSize); });
}
