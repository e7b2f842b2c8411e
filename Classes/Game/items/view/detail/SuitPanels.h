// The pieces from which a suit is shown: its name, its parts and its bonuses.
#pragma once

#include "Game/items/data/Vey_SuitEquipmentMgr.h"
#include "Game/ui/view/Widget.h"
#include "engine/nodes/Label.h"

class Vey_NodeSuitName : public Widget {
public:
    Vey_NodeSuitName() { loadLayout("ccbfiles/obj_item_suit.ccbi"); }

    void setName(std::string_view name, int star);

private:
    void bind(LayoutBinder& layout) override { layout.member("m_pSuitName", name_); }

    Member<Label> name_;
};

/// A row of part icons.
class Vey_NodeSuitContainer : public Widget {
public:
    static constexpr size_t places = 3;

    Vey_NodeSuitContainer() { loadLayout("ccbfiles/obj_item_suit7.ccbi"); }

    /// False for null, or a place that there is not.
    bool pushSuitItem(const Ref<Node>& icon, size_t place);

private:
    void bind(LayoutBinder& layout) override { layout.members("m_pNodeItem{}", holders_); }

    std::array<Member<Node>, places> holders_;
};

/// One bonus, grey until it is activated.
class Vey_NodeSuitProperty : public Widget {
public:
    /// Null unless the option needs two to six parts.
    static Ref<Vey_NodeSuitProperty> create(const Vey_SuitActivateData& option, int star);
    Vey_NodeSuitProperty(const Vey_SuitActivateData& option, int star);

    void activate(bool met);

private:
    void bind(LayoutBinder& layout) override;

    std::array<Member<Label>, 4> attributes_;
    Member<Node> metMark_, unmetMark_;
    int star_;
};

/// Puts a node's children under each other, centred, and makes it just large enough for them.
void stackChildren(Node& column);

// The same bonuses in plain text, for so many worn parts.

Ref<Label> createAttrPanel(const Vey_SuitAttribute& attribute, float fontSize);
Ref<Node> createActivatePanelByCount(const Vey_SuitActivateData& option, int count, float width);
Ref<ScrollView> createActivateAttrPanelByCount(const Vey_SuitTemplate& suit, int count, Size size);
