// A window whose layout names its members by number.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

/// Each operation does nothing when no member has the number.
class Zan_CCBUIMemAutoBinding : public Zan_LayerWindow {
public:
    Node* getItem(unsigned number) const;
    void itemAddChild(unsigned number, const Ref<Node>& child);
    void itemAddChild(unsigned number, const Ref<Node>& child, int tag);
    void visiableItem(unsigned number, bool visible);
    /// Only for a label.
    void setItemText(unsigned number, std::string_view text);

protected:
    /// An override calls its base.
    void bind(LayoutBinder& layout) override;

private:
    std::map<unsigned, Ref<Node>> items_;
};
