/*
 * Shows a map in a scroll view and lights its dotted paths as the player advances. show must come
 * first: it has readMap load the layout, during which bind is expected to fill stops_ and paths_,
 * and only then can cells be placed and paths shown. reached_ remembers the furthest path shown,
 * so that advanceTo animates a path only once.
 */
#include "Game/pve/view/StopMap.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Common/xml/Zan_XmlNode.h"
#include "Game/ui/view/placement.h"
#include "engine/actions/Actions.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Sprite.h"

namespace actions = engine::actions;

void StopMap::bind(LayoutBinder& layout) {
    layout.members("m_pNodeRes{}", stops_);
    // Only %d is filled in here; the braces are left for members to number the dots, as in
    // m_pPath3{}.
    for (int index = 0; Path & path : paths_) layout.members(format("m_pPath%d{}", index++), path, 0);
}

// The reset has to precede readMap, or it would wipe the members just bound. It also sets reached_
// back to 0.
void StopMap::show(Node& area, const std::function<Ref<Node>()>& readMap) {
    *this = {};
    view_ = make<engine::ScrollView>(area.getContentSize(), engine::ScrollDirection::vertical);
    view_->setSwallowsTouches(false);
    if (const Ref<Node> map = readMap()) view_->setContainer(map);
    view_->setOffset(view_->maxOffset());
    area.removeAllChildren();
    area.addChild(view_);
    for (const Path& path : paths_) {
        for (const Member<Node>& dot : path) {
            if (dot) dot->setVisible(false);
        }
    }
}

void StopMap::place(int stop, const Ref<Node>& cell) {
    addCentered(*stops_[stop], cell);
}

void StopMap::showPathTo(int stop) {
    reached_ = stop;
    // Stop 3 is reached by path 2.
    if (const Path* path = elementAt(paths_, stop - 1)) {
        for (const Member<Node>& dot : *path) {
            if (dot) dot->setVisible(true);
        }
    }
}

void StopMap::advanceTo(int stop, std::initializer_list<Figure> figures) {
    constexpr int stopsBelow = 3;
    if (stop > reached_) {
        showPathTo(stop);
        reveal(paths_[stop - 1], figures);
    }
    // For stop 5 the view's lower edge moves to stop 2, within the scroll limits; up to stop 3 the
    // offset is left alone.
    if (stop > stopsBelow)
        view_->setOffset(
            view_->clampOffset({view_->getOffset().x, -stops_[stop - stopsBelow]->getPosition().y}));
}

void StopMap::reveal(const Path& path, std::initializer_list<Figure> figures) {
    const float stepSeconds = static_cast<float>(parseInteger(getText("20000498"))) / 1000;
    float start = 0;
    // Captures start by reference, so each call uses the delay reached so far. With a step of 500
    // ms and three dots, the dots begin at 0, 0.5 and 1 second and the figures at 1.5.
    const auto fadeIn = [&](Node& node) {
        node.setOpacity(0);
        node.runAction(actions::sequence(actions::delay(start), actions::fadeIn(stepSeconds)));
    };
    for (const Member<Node>& dot : path) {
        if (!dot) {
            // The figures take the turn of the first dot that the map leaves out.
            for (const auto& [node, picture] : figures) {
                node->setVisible(false);
                node->runAction(actions::sequence(actions::delay(start), actions::show()));
                if (picture) fadeIn(*picture);
            }
            return;
        }
        fadeIn(*dot);
        start += stepSeconds;
    }
}

// Null when the normal image is not a Sprite.
Sprite* pictureOf(const MenuItem& item) {
    return dynamic_cast<Sprite*>(item.getNormalImage());
}
