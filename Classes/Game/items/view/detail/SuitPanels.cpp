/*
 * Builds what a suit display is made of, in two forms: widgets that load their layouts, and plain
 * label panels coloured for a given number of worn parts. Both deal with the same activation
 * options, one widget or one panel for each. For the plain form, createActivateAttrPanelByCount
 * makes the panels, has stackChildren arrange and measure them, and puts the column in a scroll
 * view.
 */
#include "Game/items/view/detail/SuitPanels.h"

#include <algorithm>

#include "Common/text/Format.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/ScrollView.h"
#include "engine/nodes/Label.h"

namespace {

constexpr int fewestParts = 2;
constexpr Color unmetColor{127, 127, 127};
constexpr Color unmetTextColor{195, 200, 206}, metTextColor{0, 250, 124};

Ref<Label> plainLabel(std::string_view text, float fontSize) {
    const auto label = make<Label>();
    label->setFontSize(fontSize);
    label->setText(text);
    return label;
}

}  // namespace

void Vey_NodeSuitName::setName(std::string_view name, int star) {
    NSGameHelper::setNameByStar(name_, name, star);
}

bool Vey_NodeSuitContainer::pushSuitItem(const Ref<Node>& icon, size_t place) {
    // A refused icon leaves the holder as it was; an accepted one replaces what was there.
    if (!icon || place >= places) return false;
    holders_[place]->removeAllChildren();
    addCentered(*holders_[place], icon);
    return true;
}

Ref<Vey_NodeSuitProperty> Vey_NodeSuitProperty::create(const Vey_SuitActivateData& option, int star) {
    // The amount becomes part of a layout's file name in the constructor, which does not check it
    // again, so options should come through here. An amount of 7 would name the layout of the icon
    // row.
    if (option.needAmount < fewestParts || option.needAmount > int{Vey_SuitTemplate::maxParts})
        return nullptr;
    return make<Vey_NodeSuitProperty>(option, star);
}

Vey_NodeSuitProperty::Vey_NodeSuitProperty(const Vey_SuitActivateData& option, int star) : star_(star) {
    loadLayout(format("ccbfiles/obj_item_suit%d.ccbi", option.needAmount));
    // The labels are numbered down the columns and filled along the rows.
    for (size_t index = 0; const size_t place : {0u, 2u, 1u, 3u}) {
        // Only a used label moves index on. With three attributes, texts 0, 1 and 2 go to labels
        // 0, 2 and 1, and label 3 is hidden; a fifth attribute would not be shown.
        const bool used = index < option.activateAttr.size();
        attributes_[place]->setVisible(used);
        if (used) attributes_[place]->setText(option.activateAttr[index++].getAttrDescribe());
    }
    activate(false);
}

void Vey_NodeSuitProperty::bind(LayoutBinder& layout) {
    layout.members("m_pTTFProperty{}", attributes_);
    layout.member("m_pSpActivated", metMark_);
    layout.member("m_pSpUnActivated", unmetMark_);
}

void Vey_NodeSuitProperty::activate(bool met) {
    metMark_->setVisible(met);
    unmetMark_->setVisible(!met);
    for (Label* label : attributes_)
        met ? NSGameHelper::setColorByStar(label, star_) : label->setColor(unmetColor);
}

void stackChildren(Node& column) {
    Size size;
    for (const Node* child : column.getChildren()) {
        size.width = std::max(size.width, child->getContentSize().width);
        size.height += child->getContentSize().height;
    }
    column.setContentSize(size);
    // The first pass must be finished by now, since placing starts from the total height. Children
    // 40 and 60 high make a column of 100, with their middles at 80 and 30. Each child's own
    // anchor and position are overwritten.
    for (float top = size.height; Node * child : column.getChildren()) {
        child->setAnchor({0.5f, 0.5f});
        child->setPosition({size.width / 2, top - child->getContentSize().height / 2});
        top -= child->getContentSize().height;
    }
}

Ref<Label> createAttrPanel(const Vey_SuitAttribute& attribute, float fontSize) {
    return plainLabel(attribute.getAttrDescribe(), fontSize);
}

Ref<Node> createActivatePanelByCount(const Vey_SuitActivateData& option, int count, float width) {
    constexpr float fontSize = 24, gap = 4.8f;
    const auto panel = make<Node>();
    panel->addChild(plainLabel(format("   装备%d件:", option.needAmount), fontSize));
    for (const Vey_SuitAttribute& attribute : option.activateAttr)
        panel->addChild(createAttrPanel(attribute, fontSize));

    // The heading counts as a line. With four attributes there are five lines and the height is 24
    // + 5 * 28.8 = 168; the lines then sit at 156, 120, 84, 48 and 12, in steps of 36.
    const float height = fontSize + (fontSize + gap) * static_cast<float>(panel->getChildren().size());
    panel->setContentSize({width, height});
    for (int line = 0; Node * label : panel->getChildren()) {
        label->setColor(count < option.needAmount ? unmetTextColor : metTextColor);
        label->setPosition({label->getContentSize().width / 2,
                            height - fontSize * (0.5f + 1.5f * static_cast<float>(line))});
        // The heading gets tag 0 and the attributes follow from 1.
        label->setTag(line++);
    }
    return panel;
}

Ref<ScrollView> createActivateAttrPanelByCount(const Vey_SuitTemplate& suit, int count, Size size) {
    const auto container = make<Node>();
    for (int tag = 0; const Vey_SuitActivateData& option : suit.options)
        container->addChild(createActivatePanelByCount(option, count, size.width), 0, tag++);
    // Stacking gives the container its size, so it comes before the view takes the container and
    // scrolls to its top.
    stackChildren(*container);
    const auto view = make<ScrollView>(size, engine::ScrollDirection::vertical);
    view->setContainer(container);
    view->scrollToTop();
    return view;
}
