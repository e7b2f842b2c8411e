// What the engine keeps from one frame to the next (world transforms, nine-patch pieces, glyph places,
// where each part of a list draws) must follow every change: a scene changed after it was drawn looks
// exactly as one built changed.
#include "engine/actions/Actions.h"
#include "engine/controls/ScrollView.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/NinePatch.h"
#include "engine/scene/Director.h"
#include "tests/support/engine/EngineTest.h"

namespace engine {
namespace {

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};
constexpr Pixel green{0, 255, 0, 255};

/// A frame of one colour with a square of another in the middle, and borders of unequal widths.
Ref<SpriteFrame> framed(Pixel border, Pixel middle) {
    Image picture(30, 30, border);
    for (int y = 6; y < 20; ++y) std::fill_n(&picture.at(8, y), 12, middle);
    return make<SpriteFrame>(make<Texture>(std::move(picture)), Rect{{}, {30, 30}}, "", Insets{8, 6, 10, 10});
}

/// A group with a nine-patch, which holds a sprite, and a label.
struct Scenery {
    Node* group = nullptr;
    NinePatch* patch = nullptr;
    Sprite* sprite = nullptr;
    Label* label = nullptr;
};

using Change = std::function<void(Scenery&)>;

class KeptDrawingTest : public EngineTest {
protected:
    static constexpr Size screen{120, 120};

    KeptDrawingTest() { setScreen(screen); }

    void restart() {
        director().reset();
        setScreen(screen);
    }

    Scenery build() {
        Scenery scenery;
        scenery.group = show(make<Node>());
        scenery.group->setContentSize({80, 80});
        scenery.group->setAnchor({0.5f, 0.5f});
        scenery.group->setPosition({60, 60});
        scenery.patch = scenery.group->addChild(make<NinePatch>(framed(red, blue)));
        scenery.patch->setContentSize({50, 36});
        scenery.patch->setPosition({36, 30});
        scenery.sprite = scenery.patch->addChild(make<Sprite>(framed(green, red)));
        scenery.sprite->setScale(0.5f);
        scenery.sprite->setPosition({12, 12});
        scenery.label = scenery.group->addChild(make<Label>("Ab", 14));
        scenery.label->setDimensions({60, 24});
        scenery.label->setPosition({40, 66.3f});
        return scenery;
    }

    /// The frame of a fresh scene with the change made before its first frame.
    Image builtChanged(const Change& change) {
        restart();
        Scenery scenery = build();
        change(scenery);
        return screenshot();
    }
};

TEST_F(KeptDrawingTest, ASceneChangedAfterItsFramesLooksAsOneBuiltChanged) {
    const std::pair<const char*, Change> changes[] = {
        {"the group moves", [](Scenery& s) { s.group->setPosition({52, 63}); }},
        {"the group moves by a fraction", [](Scenery& s) { s.group->setPositionY(60.4f); }},
        {"the group grows", [](Scenery& s) { s.group->setScale(1.25f); }},
        {"the group turns", [](Scenery& s) { s.group->setRotation(90); }},
        {"the group's anchor", [](Scenery& s) { s.group->setAnchor({0.2f, 0.7f}); }},
        {"the group ignores its anchor", [](Scenery& s) { s.group->setIgnoresAnchor(true); }},
        {"the group's size moves its anchor", [](Scenery& s) { s.group->setContentSize({40, 100}); }},
        {"the group is hidden", [](Scenery& s) { s.group->setVisible(false); }},
        {"the patch moves", [](Scenery& s) { s.patch->setPosition({30, 40}); }},
        {"the patch's size", [](Scenery& s) { s.patch->setContentSize({70, 20}); }},
        {"the patch's picture", [](Scenery& s) { s.patch->setFrame(framed(blue, green)); }},
        {"the patch's insets", [](Scenery& s) { s.patch->setInsets({2, 14, 2, 2}); }},
        {"the patch flips across", [](Scenery& s) { s.patch->setFlippedX(true); }},
        {"the patch flips upside down", [](Scenery& s) { s.patch->setFlippedY(true); }},
        {"the patch is hidden", [](Scenery& s) { s.patch->setVisible(false); }},
        {"the sprite moves to the group",
         [](Scenery& s) {
             const Ref<Sprite> sprite = s.sprite;
             sprite->removeFromParent();
             s.group->addChild(sprite);
         }},
        {"the label's text", [](Scenery& s) { s.label->setText("Abcd"); }},
        {"the label's font", [](Scenery& s) { s.label->setFontSize(20); }},
        {"the label turns bold", [](Scenery& s) { s.label->setBold(true); }},
        {"the label gets an outline", [](Scenery& s) { s.label->setOutline(colors::red, 2); }},
        {"the label aligns right", [](Scenery& s) { s.label->setAlignment(TextAlign::right); }},
        {"the label sits at the bottom",
         [](Scenery& s) { s.label->setVerticalAlignment(VerticalAlign::bottom); }},
        {"the label moves by a fraction", [](Scenery& s) { s.label->setPositionX(44.6f); }},
        {"the label moves to the patch",
         [](Scenery& s) {
             const Ref<Label> label = s.label;
             label->removeFromParent();
             s.patch->addChild(label);
         }},
        {"the screen has more pixels", [](Scenery&) { director().setSurfaceSize({300, 300}); }},
    };
    build();
    const Image unchanged = screenshot();
    for (const auto& [name, change] : changes) {
        restart();
        Scenery scenery = build();
        screenshot();
        screenshot();
        change(scenery);
        const Image changed = screenshot();
        const Image expected = builtChanged(change);
        EXPECT_TRUE(changed.pixels == expected.pixels) << name;
        if (expected.width == unchanged.width) EXPECT_FALSE(changed.pixels == unchanged.pixels) << name;
    }
}

TEST_F(KeptDrawingTest, ActionsMoveWhatWasDrawnBefore) {
    Scenery scenery = build();
    screenshot();
    scenery.group->runAction(actions::moveBy(0.5f, {-9, 7}));
    scenery.patch->runAction(actions::scaleTo(0.5f, 1.5f));
    runSeconds(1);
    const Image moved = screenshot();
    EXPECT_TRUE(moved.pixels == builtChanged([](Scenery& s) {
                                    s.group->setPosition({51, 67});
                                    s.patch->setScale(1.5f);
                                }).pixels);
}

/// A scroll view that shows ten of fifty rows, which fill its left half only, with a square on the first.
/// The rows are the container's children from the bottom up, or from the top down.
struct List {
    ScrollView* view = nullptr;
    std::vector<Node*> rows;
    Node* square = nullptr;
};

class KeptListTest : public EngineTest {
protected:
    KeptListTest() { setScreen({120, 120}); }

    List build(bool topDown) {
        List list;
        list.view = show(make<ScrollView>(Size{100, 100}, ScrollDirection::vertical));
        list.view->setPosition({10, 10});
        Node* container = list.view->getContainer();
        container->setContentSize({100, 500});
        const Color colours[] = {colors::red, colors::green, colors::yellow};
        std::vector<Ref<Node>> rows;
        for (int i = 0; i < 50; ++i) {
            rows.push_back(make<ColorLayer>(colours[i % 3], 255, Size{40, 10}));
            rows.back()->setPosition({0, float(i) * 10});
            list.rows.push_back(rows.back().get());
        }
        for (int i = 0; i < 50; ++i) container->addChild(rows[topDown ? 49 - i : i]);
        list.square = list.rows[0]->addChild(make<ColorLayer>(colors::white, 255, Size{20, 20}));
        list.view->setOffset({0, -200});
        return list;
    }
};

TEST_F(KeptListTest, WhatComesIntoViewShows) {
    const std::pair<const char*, std::function<void(List&)>> changes[] = {
        {"the list scrolls", [](List& l) { l.view->setOffset({0, -210}); }},
        {"a row far below moves in", [](List& l) { l.rows[2]->setPosition({55, 250}); }},
        {"a row below grows into view", [](List& l) { l.rows[15]->setContentSize({100, 60}); }},
        {"a square on the first row moves in", [](List& l) { l.square->setPosition({60, 250}); }},
        {"a square is put on a row below, reaching in",
         [](List& l) {
             l.rows[5]
                 ->addChild(make<ColorLayer>(Color{0, 0, 255}, 255, Size{20, 20}))
                 ->setPosition({60, 190});
         }},
        {"a row far above moves in", [](List& l) { l.rows[40]->setPosition({55, 270}); }},
        {"the container shrinks", [](List& l) { l.view->getContainer()->setScale(0.5f); }},
        {"the view grows", [](List& l) { l.view->setContentSize({100, 110}); }},
        {"a row is added in view",
         [](List& l) {
             l.view->getContainer()
                 ->addChild(make<ColorLayer>(Color{0, 0, 255}, 255, Size{50, 10}))
                 ->setPosition({50, 255});
         }},
        {"a row in view leaves", [](List& l) { l.rows[25]->removeFromParent(); }},
        {"a row in view is hidden", [](List& l) { l.rows[26]->setVisible(false); }},
    };
    for (const bool topDown : {false, true}) {
        build(topDown);
        const Image unchanged = screenshot();
        for (const auto& [name, change] : changes) {
            director().reset();
            setScreen({120, 120});
            List list = build(topDown);
            screenshot();
            change(list);
            const Image changed = screenshot();
            director().reset();
            setScreen({120, 120});
            List fresh = build(topDown);
            change(fresh);
            EXPECT_TRUE(changed.pixels == screenshot().pixels) << name << (topDown ? ", top down" : "");
            EXPECT_FALSE(changed.pixels == unchanged.pixels) << name << (topDown ? ", top down" : "");
        }
        director().reset();
        setScreen({120, 120});
    }
}

}  // namespace
}  // namespace engine
