#include "Game/ui/view/Zan_CCBUIMemAutoBinding.h"

#include <charconv>

#include "Common/Lookup.h"
#include "engine/nodes/Label.h"

void Zan_CCBUIMemAutoBinding::bind(LayoutBinder& layout) {
    layout.otherMembers([this](std::string_view name, Node* node) {
        unsigned number = 0;
        std::from_chars(name.data(), name.data() + name.size(), number);
        if (number != 0) items_[number] = node;
    });
}

Node* Zan_CCBUIMemAutoBinding::getItem(unsigned number) const {
    const Ref<Node>* item = valueAt(items_, number);
    return item ? item->get() : nullptr;
}

void Zan_CCBUIMemAutoBinding::itemAddChild(unsigned number, const Ref<Node>& child) {
    if (Node* item = getItem(number)) item->addChild(child);
}

void Zan_CCBUIMemAutoBinding::itemAddChild(unsigned number, const Ref<Node>& child, int tag) {
    if (Node* item = getItem(number)) item->addChild(child, 0, tag);
}

void Zan_CCBUIMemAutoBinding::visiableItem(unsigned number, bool visible) {
    if (Node* item = getItem(number)) item->setVisible(visible);
}

void Zan_CCBUIMemAutoBinding::setItemText(unsigned number, std::string_view text) {
    if (auto* label = dynamic_cast<Label*>(getItem(number))) label->setText(text);
}
