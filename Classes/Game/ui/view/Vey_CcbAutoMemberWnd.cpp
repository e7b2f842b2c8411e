#include "Game/ui/view/Vey_CcbAutoMemberWnd.h"

#include "Common/Lookup.h"

Ref<Vey_CcbAutoMemberWnd> Vey_CcbAutoMemberWnd::create(std::string_view file) {
    const auto window = make<Vey_CcbAutoMemberWnd>();
    return window->loadLayout(file) ? window : nullptr;
}

Size Vey_CcbAutoMemberWnd::measure(std::string_view file, std::string_view member) {
    const auto window = create(file);
    const Node* node = window ? (*window)[member] : nullptr;
    return node ? node->getContentSize() : Size{};
}

Node* Vey_CcbAutoMemberWnd::operator[](std::string_view name) const {
    const auto* member = findBy(members_, &Vey_MemberAttribult::name, name);
    return member ? member->node.get() : nullptr;
}

void Vey_CcbAutoMemberWnd::bind(LayoutBinder& layout) {
    layout.otherMembers(
        [this](std::string_view name, Node* node) { members_.push_back({std::string(name), node}); });
}
