// Shows any layout and finds its members by name.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_CcbAutoMemberWnd : public Zan_LayerWindow {
public:
    /// Null when the file cannot be read.
    static Ref<Vey_CcbAutoMemberWnd> create(std::string_view file);
    /// The size of one member of a layout, as lists ask it of their cells; zero when there is none.
    static Size measure(std::string_view file, std::string_view member);

    /// The first member of that name, or null.
    Node* operator[](std::string_view name) const;

private:
    struct Vey_MemberAttribult {
        std::string name;
        Ref<Node> node;
    };

    void bind(LayoutBinder& layout) override;

    std::vector<Vey_MemberAttribult> members_;
};
