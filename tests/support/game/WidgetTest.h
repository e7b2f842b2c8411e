// A game test that owns some monsters and items, and lays widgets out on a sheet for a screenshot.
#pragma once

#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/ui/view/placement.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "tests/support/game/GameTest.h"

class WidgetTest : public GameTest {
protected:
    static constexpr uint16_t ram = 4010, sword = 10101, energyDrink = 20011, unknownType = 9;
    static constexpr Size sheetSize{1280, 1240};

    WidgetTest() {
        Zan_GerManager::getInstance();
        ItemManager::getInstance();
        Zan_TeamData::getInstance();
        setScreen(sheetSize);
        show(make<ColorLayer>(Color{75, 50, 114}))->setContentSize(sheetSize);
    }

    /// Puts the widget into the sheet's next free place, row by row.
    template <class T>
    T* place(const Ref<T>& widget) {
        constexpr float margin = 20;
        const Size room{widget->getContentSize().width + 2 * margin,
                        widget->getContentSize().height + 3 * margin};
        if (used_.x + room.width > sheetSize.width) used_ = {0, used_.y + std::exchange(rowHeight_, 0)};
        Node* cell = show(make<Node>());
        cell->setContentSize(room);
        cell->setPosition({used_.x, sheetSize.height - used_.y - room.height});
        addCentered(*cell, widget);
        used_.x += room.width;
        rowHeight_ = std::max(rowHeight_, room.height);
        return widget;
    }

    static std::string pictureOf(const Node* root, std::string_view name) {
        const engine::SpriteFrame* frame = part<Sprite>(root, name)->getFrame();
        return frame ? frame->getName() : "";
    }
    /// The visible labels that say anything, with a bar between two.
    static std::string words(const Node* node) {
        if (!node->isVisible()) return "";
        const auto* label = dynamic_cast<const Label*>(node);
        std::string all = label ? label->getText() : "";
        for (const Node* child : node->getChildren()) {
            const std::string more = words(child);
            all += (all.empty() || more.empty() ? "" : "|") + more;
        }
        return all;
    }
    /// Whether a tap on the widget brings anything onto the scene, which is then taken off again.
    bool tapOpensSomething(const Node* widget) {
        const std::vector<Ref<Node>> before = scene()->getChildren();
        tap(widget);
        const std::vector<Ref<Node>> after = scene()->getChildren();
        for (const Ref<Node>& child : after) {
            if (std::ranges::find(before, child) == before.end()) child->removeFromParent();
        }
        return after.size() > before.size();
    }

private:
    Point used_;
    float rowHeight_ = 0;
};
