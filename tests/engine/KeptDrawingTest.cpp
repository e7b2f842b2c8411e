// What the engine keeps from one frame to the next (the frame's batches and where each node's quads lie in
// them, world transforms, nine-patch pieces, glyph places, where each part of a list draws) must follow
// every change: a scene changed after it was drawn looks exactly as one built changed.
#include <limits>
#include <ranges>
#include <set>

#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/NinePatch.h"
#include "engine/nodes/Particles.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/NextFrame.h"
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
    ~KeptDrawingTest() override { renderer().setScreenKeepsPixels(false); }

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
        {"the sprite is tinted", [](Scenery& s) { s.sprite->setColor({0, 0, 255}); }},
        {"the sprite fades", [](Scenery& s) { s.sprite->setOpacity(90); }},
        {"the sprite goes beneath the patch", [](Scenery& s) { s.sprite->setZOrder(-1); }},
        {"the sprite's picture", [](Scenery& s) { s.sprite->setFrame(framed(blue, blue)); }},
        {"the sprite is removed", [](Scenery& s) { s.sprite->removeFromParent(); }},
        {"a square is added",
         [](Scenery& s) { s.group->addChild(make<ColorLayer>(colors::yellow, 255, Size{10, 10})); }},
        {"the sprite moves to the group",
         [](Scenery& s) {
             const Ref<Sprite> sprite = s.sprite;
             sprite->removeFromParent();
             s.group->addChild(sprite);
         }},
        {"the label's text", [](Scenery& s) { s.label->setText("Abcd"); }},
        {"the label's text, as long", [](Scenery& s) { s.label->setText("Ac"); }},
        {"the label's colour", [](Scenery& s) { s.label->setColor(colors::yellow); }},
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
    // Where the screen keeps what it showed, the change is drawn over the frame before, around itself.
    for (const bool keepsPixels : {false, true}) {
        renderer().setScreenKeepsPixels(keepsPixels);
        const char* const how = keepsPixels ? ", over the frame before" : "";
        for (const auto& [name, change] : changes) {
            restart();
            Scenery scenery = build();
            screenshot();
            screenshot();
            change(scenery);
            const Image changed = screenshot();
            const Image expected = builtChanged(change);
            EXPECT_TRUE(changed.pixels == expected.pixels) << name << how;
            if (expected.width == unchanged.width)
                EXPECT_FALSE(changed.pixels == unchanged.pixels) << name << how;
        }
    }
}

TEST_F(KeptDrawingTest, ActionsMoveWhatWasDrawnBefore) {
    Scenery scenery = build();
    screenshot();
    scenery.group->runAction(actions::moveBy(0.5f, {-9, 7}));
    scenery.patch->runAction(actions::scaleTo(0.5f, 1.5f));
    scenery.label->runAction(actions::tintTo(0.5f, colors::yellow));
    runSeconds(1);
    const Image moved = screenshot();
    EXPECT_TRUE(moved.pixels == builtChanged([](Scenery& s) {
                                    s.group->setPosition({51, 67});
                                    s.patch->setScale(1.5f);
                                    s.label->setColor(colors::yellow);
                                }).pixels);
}

TEST_F(KeptDrawingTest, AProgressBarFollowsTheSpriteThatItShows) {
    const auto bar = [this](bool tinted) {
        restart();
        const Ref<Sprite> sprite = make<Sprite>(framed(green, red));
        auto* progress = show(make<ProgressTimer>(sprite));
        progress->setPosition({60, 60});
        progress->setPercentage(60);
        screenshot();
        if (tinted) sprite->setColor({0, 0, 255});
        return screenshot();
    };
    const Image plain = bar(false);
    const Image tinted = bar(true);
    EXPECT_FALSE(tinted.pixels == plain.pixels);
    restart();
    const Ref<Sprite> sprite = make<Sprite>(framed(green, red));
    sprite->setColor({0, 0, 255});
    show(make<ProgressTimer>(sprite))->setPosition({60, 60});
    dynamic_cast<ProgressTimer*>(scene()->getChildren().back().get())->setPercentage(60);
    EXPECT_TRUE(screenshot().pixels == tinted.pixels);
}

/// Passes every draw on to the device, and keeps what each frame asked for.
class RecordingBackend : public RenderBackend {
public:
    /// The vertices of a draw, each with the texture that it shows.
    struct Drawn {
        std::vector<std::tuple<float, float, float, float, uint32_t, TextureId>> vertices;
        Rect scissor;

        bool operator==(const Drawn&) const = default;
    };

    explicit RecordingBackend(std::shared_ptr<RenderBackend> device) : device_(std::move(device)) {}

    std::vector<Drawn> takeFrame() { return std::exchange(frame_, {}); }
    /// What the frame cleared over what the screen kept; empty when it began with the whole screen cleared.
    std::vector<Rect> takeCleared() { return std::exchange(cleared_, {}); }

    TextureId createTexture(const Image& image) override { return device_->createTexture(image); }
    TextureId createWhiteTexture(const Image& image) override { return device_->createWhiteTexture(image); }
    void updateTexture(TextureId texture, const Image& pixels, int left, int top) override {
        device_->updateTexture(texture, pixels, left, top);
    }
    void deleteTexture(TextureId texture) override { device_->deleteTexture(texture); }
    void beginPass(const Pass& pass) override { device_->beginPass(pass); }
    void clear(Rect area) override {
        cleared_.push_back(area);
        device_->clear(area);
    }
    void draw(const Batch& batch) override {
        Drawn& drawn = frame_.emplace_back();
        drawn.scissor = batch.scissor;
        for (const Vertex& vertex : batch.vertices) {
            const TextureId texture = vertex.slot == Vertex::untextured ? 0 : batch.textures[vertex.slot];
            const uint32_t colour = uint32_t(vertex.color.r) << 24 | uint32_t(vertex.color.g) << 16 |
                                    uint32_t(vertex.color.b) << 8 | vertex.color.a;
            drawn.vertices.emplace_back(vertex.position.x, vertex.position.y, vertex.texel.x, vertex.texel.y,
                                        colour, texture);
        }
        device_->draw(batch);
    }
    void endPass() override { device_->endPass(); }
    TextureId keepTarget() override { return device_->keepTarget(); }
    Image readPixels() override { return device_->readPixels(); }
    Image readArea(Rect area) override { return device_->readArea(area); }

private:
    std::shared_ptr<RenderBackend> device_;
    std::vector<Drawn> frame_;
    std::vector<Rect> cleared_;
};

/// A square that counts how often it is drawn.
class CountedSquare : public ColorLayer {
public:
    explicit CountedSquare(Color color) : ColorLayer(color, 255, Size{8, 8}) {}

    int draws = 0;

protected:
    void draw(Renderer& renderer, const Transform& world) override {
        ++draws;
        ColorLayer::draw(renderer, world);
    }
};

/// Two rows of squares under a label, each row in a group of its own.
class KeptFrameTest : public EngineTest {
protected:
    static constexpr Size screen{120, 120};

    KeptFrameTest() {
        setScreen(screen);
        // The first screenshot makes the device's context current.
        screenshot();
        recording_ = std::make_shared<RecordingBackend>(makeGlBackend());
        renderer().setBackend(recording_);
        for (Node*& row : rows_) {
            row = show(make<Node>());
            row->setPosition({10, float(&row - rows_.data()) * 30 + 20});
            for (int i = 0; i < 10; ++i) {
                squares_.push_back(row->addChild(make<CountedSquare>(i % 2 ? colors::red : colors::green)));
                squares_.back()->setPosition({float(i) * 10, 0});
            }
        }
        label_ = show(make<Label>("Ab", 14));
        label_->setPosition({60, 90});
    }

    ~KeptFrameTest() override {
        renderer().setScreenKeepsPixels(false);
        renderer().setBackend(nullptr);
    }

    /// A frame, what it asked the device to draw, and which squares it drew.
    struct Frame {
        std::vector<RecordingBackend::Drawn> drawn;
        std::vector<size_t> squaresDrawn;
        Image pixels;
        std::vector<Rect> cleared;
    };

    Frame frame() {
        for (CountedSquare* square : squares_) square->draws = 0;
        recording_->takeFrame();
        recording_->takeCleared();
        Frame frame;
        frame.pixels = screenshot();
        frame.drawn = recording_->takeFrame();
        frame.cleared = recording_->takeCleared();
        for (size_t i = 0; i < squares_.size(); ++i) {
            if (squares_[i]->draws > 0) frame.squaresDrawn.push_back(i);
        }
        return frame;
    }

    std::shared_ptr<RecordingBackend> recording_;
    std::array<Node*, 2> rows_{};
    std::vector<CountedSquare*> squares_;
    Label* label_ = nullptr;
};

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

namespace engine {
namespace {

TEST_F(KeptFrameTest, AFrameInWhichNothingChangedDrawsTheSameBatchesAndNoNode) {
    const Frame first = frame();
    ASSERT_FALSE(first.drawn.empty());
    EXPECT_EQ(first.squaresDrawn.size(), squares_.size());
    runFrames(3);
    const Frame again = frame();
    EXPECT_TRUE(again.drawn == first.drawn);
    EXPECT_THAT(again.squaresDrawn, testing::IsEmpty());
    EXPECT_TRUE(again.pixels.pixels == first.pixels.pixels);
}

TEST_F(KeptFrameTest, AChangeRedrawsOnlyWhatItTouches) {
    const std::vector<size_t> firstRow{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::tuple<const char*, std::function<void()>, std::vector<size_t>> changes[] = {
        {"a square's colour", [&] { squares_[3]->setColor(colors::yellow); }, {3}},
        {"a square moves", [&] { squares_[12]->setPositionY(4); }, {12}},
        {"a row moves", [&] { rows_[0]->setPositionX(14); }, firstRow},
        {"the label's text", [&] { label_->setText("Ac"); }, {}},
    };
    for (const auto& [name, change, redrawn] : changes) {
        const Frame before = frame();
        change();
        const Frame after = frame();
        EXPECT_FALSE(after.pixels.pixels == before.pixels.pixels) << name;
        EXPECT_EQ(after.squaresDrawn, redrawn) << name;
        EXPECT_THAT(frame().squaresDrawn, testing::IsEmpty()) << name;
    }
}

TEST_F(KeptFrameTest, ARunningActionRedrawsItsNodeInEveryFrame) {
    frame();
    squares_[7]->runAction(actions::rotateBy(1, 90));
    runSeconds(0.5f);
    const Frame turning = frame();
    EXPECT_THAT(turning.squaresDrawn, testing::ElementsAre(7));
    runSeconds(0.25f);
    const Frame turned = frame();
    EXPECT_THAT(turned.squaresDrawn, testing::ElementsAre(7));
    EXPECT_FALSE(turned.pixels.pixels == turning.pixels.pixels);
    runSeconds(1);
    frame();
    EXPECT_THAT(frame().squaresDrawn, testing::IsEmpty());
}

// As a window whose buffer is kept across swaps: a few changed quads are drawn again only where they were
// and where they are, in whole pixels and one more around, and the frame looks as one drawn whole.
TEST_F(KeptFrameTest, OverWhatTheScreenKeptAChangeIsDrawnOnlyAroundIt) {
    renderer().setScreenKeepsPixels(true);
    // Nine pictures of their own, more than a batch holds, so that the strip's quads run over two batches.
    Node* strip = show(make<Node>());
    strip->setPosition({10, 104});
    for (int i = 0; i < 9; ++i) {
        const Pixel pixel{uint8_t(i * 28), 90, 200, 255};
        Node* picture = strip->addChild(
            make<Sprite>(make<SpriteFrame>(make<Texture>(Image(4, 4, pixel)), Rect{{}, {4, 4}})));
        picture->setAnchor({0, 0});
        picture->setPosition({float(i) * 5, 0});
    }
    const std::tuple<const char*, std::function<void()>, std::vector<Rect>> changes[] = {
        {"a square's colour", [&] { squares_[3]->setColor(colors::yellow); }, {{{39, 19}, {10, 10}}}},
        {"two squares far apart",
         [&] {
             squares_[0]->setColor(colors::yellow);
             squares_[19]->setOpacity(100);
         },
         {{{9, 19}, {10, 10}}, {{99, 49}, {10, 10}}}},
        {"a square moves by a fraction", [&] { squares_[12]->setPositionY(3.5f); }, {{{29, 49}, {10, 14}}}},
        {"a row moves", [&] { rows_[0]->setPositionX(14); }, {{{9, 19}, {104, 10}}}},
        {"a strip over two batches moves", [&] { strip->setPositionX(12); }, {{{9, 103}, {48, 6}}}},
    };
    for (const auto& [name, change, areas] : changes) {
        const Frame before = frame();
        change();
        const Frame after = frame();
        EXPECT_EQ(after.cleared, areas) << name;
        for (const RecordingBackend::Drawn& drawn : after.drawn) {
            EXPECT_TRUE(std::ranges::any_of(areas, [&](const Rect& area) {
                return area.intersection(drawn.scissor) == drawn.scissor;
            })) << name;
            // Only the quads that reach into the box, showing one picture.
            std::set<TextureId> pictures;
            for (size_t quad = 0; quad < drawn.vertices.size(); quad += 4) {
                const auto [left, right] =
                    std::ranges::minmax(std::span(drawn.vertices).subspan(quad, 4) |
                                        std::views::transform([](auto& v) { return std::get<0>(v); }));
                const auto [bottom, top] =
                    std::ranges::minmax(std::span(drawn.vertices).subspan(quad, 4) |
                                        std::views::transform([](auto& v) { return std::get<1>(v); }));
                const Rect reach{{drawn.scissor.left() - 1, drawn.scissor.bottom() - 1},
                                 {drawn.scissor.size.width + 2, drawn.scissor.size.height + 2}};
                EXPECT_TRUE(reach.overlaps({{left, bottom}, {right - left, top - bottom}})) << name;
                if (const TextureId texture = std::get<5>(drawn.vertices[quad])) pictures.insert(texture);
            }
            EXPECT_LE(pictures.size(), 1u) << name;
        }
        EXPECT_FALSE(after.pixels.pixels == before.pixels.pixels) << name;
        // What the window is given to show.
        EXPECT_FALSE(renderer().redrewWholeScreen()) << name;
        EXPECT_EQ(renderer().redrawnBoxes(), areas) << name;
        renderer().forgetKeptFrame();
        const Frame whole = frame();
        EXPECT_THAT(whole.cleared, testing::IsEmpty()) << name;
        EXPECT_TRUE(after.pixels.pixels == whole.pixels.pixels) << name;
        EXPECT_TRUE(renderer().redrewWholeScreen()) << name;
        const Frame still = frame();
        EXPECT_THAT(still.drawn, testing::IsEmpty()) << name;
        EXPECT_TRUE(still.pixels.pixels == whole.pixels.pixels) << name;
        EXPECT_FALSE(renderer().redrewWholeScreen()) << name;
        EXPECT_THAT(renderer().redrawnBoxes(), testing::IsEmpty()) << name;
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

/// As the desktop window and the app draw: the device is handed a frame only when it differs from the last.
class StillFrameTest : public KeptFrameTest {
protected:
    StillFrameTest() {
        // As on a screen, every frame is drawn, not only those of screenshots.
        renderer().setDrawing(true);
        director().setDrawsOnlyChanges(true);
        button_->setBackground(ButtonState::normal, make<ColorLayer>(colors::red, 255, Size{20, 12}));
        button_->setBackground(ButtonState::highlighted, make<ColorLayer>(colors::yellow, 255, Size{20, 12}));
        button_->setPosition({100, 100});
        runFrame();
    }
    ~StillFrameTest() override {
        director().setDrawsOnlyChanges(false);
        renderer().setDrawing(false);
    }

    /// Whether the frame drew something new, and so handed it to the device.
    bool drawsNew() {
        recording_->takeFrame();
        runFrame();
        const bool handed = !recording_->takeFrame().empty();
        EXPECT_EQ(handed, director().drewNewFrame());
        return handed;
    }
    /// How many of that many frames drew something new.
    int framesDrawn(int frames) {
        int drawn = 0;
        for (; frames > 0; --frames) drawn += drawsNew();
        return drawn;
    }
    /// How many of 20 frames draw something new while a small square bobs at that place beneath the board.
    int framesDrawnBeneath(const Ref<NinePatch>& board, Point at) {
        const Ref<ColorLayer> square = make<ColorLayer>(colors::green, 255, Size{4, 4});
        square->setPosition(at);
        show(square);
        square->runAction(actions::forever(
            actions::sequence(actions::moveBy(0.1f, {0, 2}), actions::moveBy(0.1f, {0, -2}))));
        show(board);
        EXPECT_TRUE(drawsNew());
        runFrames(2);
        const int drawn = framesDrawn(20);
        board->removeFromParent();
        square->removeFromParent();
        runFrame();
        return drawn;
    }
    /// An opaque board over the label, 6 wider than its box on each side: it covers its glyphs, though not
    /// all of its extent, which reaches past the board.
    Ref<ColorLayer> showBoardOverLabel() {
        const Rect box = label_->getWorldBounds();
        const Rect board{box.origin - Point{6, 6}, Size{box.size.width + 12, box.size.height + 12}};
        const Rect extent = label_->toWorldTransform()(label_->getDrawnExtent());
        EXPECT_FALSE(board.intersection(extent) == extent);
        const Ref<ColorLayer> cover = make<ColorLayer>(Color{0, 0, 255}, 255, board.size);
        cover->setPosition(board.origin);
        show(cover);
        return cover;
    }

    Button* button_ = show(make<Button>());
};

TEST_F(StillFrameTest, AStillSceneDrawsNothingFrameAfterFrameThoughItsTimersRun) {
    int ticks = 0;
    scene()->timers().every("counts", 0.1f, [&] { ++ticks; });
    scene()->timers().everyFrame("looks", [&] { label_->setText(label_->getText()); });
    squares_[4]->runAction(actions::sequence(actions::delay(0.5f), actions::call([&] { ++ticks; })));
    EXPECT_EQ(framesDrawn(60), 0);
    EXPECT_EQ(ticks, 11);
}

TEST_F(StillFrameTest, WhatChangesTheScreenDrawsIt) {
    const Point onButton = button_->getWorldBounds().center();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a label's text", [&] { label_->setText("Ac"); }},
        {"a timer that moves a square",
         [&] { scene()->timers().once("move", 0, [&] { squares_[2]->setPositionY(3); }); }},
        {"work posted from another thread", [&] { post([&] { squares_[6]->setVisible(false); }); }},
        {"a touch on a button", [&] { touch(TouchPhase::began, onButton); }},
        {"the touch's end", [&] { touch(TouchPhase::ended, onButton); }},
        {"a node added", [&] { show(make<ColorLayer>(colors::green, 255, Size{5, 5})); }},
        {"a window of another size", [&] { director().setSurfaceSize({100, 120}); }},
        {"a surface that lost what it showed", [&] { renderer().forgetKeptFrame(); }},
    };
    for (const auto& [name, change] : changes) {
        ASSERT_FALSE(drawsNew()) << name;
        change();
        EXPECT_TRUE(drawsNew()) << name;
        EXPECT_FALSE(drawsNew()) << name;
    }
}

TEST_F(StillFrameTest, AnActionDrawsEveryFrameUntilItEnds) {
    squares_[7]->runAction(actions::moveBy(0.5f, {20, 0}));
    EXPECT_EQ(framesDrawn(30), 30);
    EXPECT_EQ(framesDrawn(10), 0);
}

/// A picture of one colour, with one see-through pixel if asked.
Ref<Sprite> picture(Size size, Pixel colour, bool seeThrough = false) {
    Image pixels(int(size.width), int(size.height), colour);
    if (seeThrough) pixels.at(int(size.width) - 1, 0).a = 128;
    const Ref<Sprite> sprite = make<Sprite>(make<SpriteFrame>(make<Texture>(std::move(pixels))));
    sprite->setIgnoresAnchor(true);
    return sprite;
}

// A window over the whole screen, or a dialog's board over where something moves, hides it: the frames show
// the same picture, and its action, which still runs, brings none of them. What shows through is drawn.
TEST_F(StillFrameTest, WhatMovesBeneathWhatHidesItDrawsNoFrame) {
    const auto layer = [](Size size, uint8_t opacity) {
        return make<ColorLayer>(Color{0, 0, 255}, opacity, size);
    };
    // The square bobs in the first row, between 10 and 28 across and 20 and 33 up.
    const Rect board{{5, 15}, {30, 25}};
    const std::tuple<const char*, Ref<Node>, Point, bool> covers[] = {
        {"an opaque layer over the whole screen", layer(screen, 255), {}, true},
        {"an opaque picture over the whole screen", picture(screen, blue), {}, true},
        {"an opaque board over where it moves", layer(board.size, 255), board.origin, true},
        {"a picture over where it moves", picture(board.size, blue), board.origin, true},
        {"a layer that it shows through", layer(screen, 200), {}, false},
        {"a picture with a pixel that it shows through", picture(screen, blue, true), {}, false},
        {"a board beside where it moves", layer(board.size, 255), board.origin + Point{20, 0}, false},
    };
    for (const auto& [name, cover, place, hides] : covers) {
        squares_[1]->runAction(actions::forever(
            actions::sequence(actions::moveBy(0.1f, {0, 5}), actions::moveBy(0.1f, {0, -5}))));
        cover->setPosition(place);
        show(cover);
        EXPECT_TRUE(drawsNew()) << name;
        runFrames(2);
        EXPECT_EQ(framesDrawn(20), hides ? 0 : 20) << name;
        EXPECT_EQ(secondsToNextFrame(), hides ? std::numeric_limits<float>::infinity() : 0) << name;

        // Out from under it, it is where it would be had it shown all along, and it moves on.
        const Point moved = squares_[1]->getPosition();
        cover->removeFromParent();
        EXPECT_TRUE(drawsNew()) << name;
        EXPECT_NE(squares_[1]->getPosition(), moved) << name;
        EXPECT_EQ(framesDrawn(10), 10) << name;
        squares_[1]->stopAllActions();
        squares_[1]->setPosition({10, 0});
        runFrame();
    }
}

// What changes beneath a hidden node shows nowhere; showing the node draws it as it now is.
TEST_F(StillFrameTest, WhatChangesBeneathAHiddenNodeDrawsNoFrame) {
    rows_[0]->setVisible(false);
    EXPECT_TRUE(drawsNew());
    squares_[3]->setPositionY(4);
    squares_[4]->setColor(colors::yellow);
    EXPECT_FALSE(drawsNew());
    rows_[0]->setVisible(true);
    EXPECT_TRUE(drawsNew());
    const Frame shown = frame();
    renderer().forgetKeptFrame();
    EXPECT_TRUE(frame().pixels.pixels == shown.pixels.pixels);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A label may draw as far as its font size and outline past its box, so its extent is that wide; what it
// drew lies closer. A board that covers where its glyphs were and go, though not all of that extent, hides
// the label moving; a new text, which may reach farther, is drawn.
TEST_F(StillFrameTest, WhatMovesBeneathABoardThatHidesWhatItDrewDrawsNoFrame) {
    const Ref<ColorLayer> cover = showBoardOverLabel();
    label_->runAction(
        actions::forever(actions::sequence(actions::moveBy(0.1f, {0, 2}), actions::moveBy(0.1f, {0, -2}))));
    EXPECT_TRUE(drawsNew());
    runFrames(2);
    EXPECT_EQ(framesDrawn(20), 0);
    EXPECT_EQ(secondsToNextFrame(), std::numeric_limits<float>::infinity());

    label_->setText("Abcdefgh");
    EXPECT_TRUE(drawsNew());
    label_->setText("Ab");
    EXPECT_TRUE(drawsNew());
    cover->removeFromParent();
    EXPECT_TRUE(drawsNew());
    EXPECT_EQ(framesDrawn(10), 10);
}

// A board's frame is opaque but for its outer edge: what moves beneath the side piece of that frame is
// hidden, what moves beneath a side whose piece it shows through is drawn.
TEST_F(StillFrameTest, WhatMovesBeneathTheOpaquePartOfABoardsFrameDrawsNoFrame) {
    // A board of 24 by 24 pixels, pieces of 8, whose left piece one sees through.
    Image pixels(24, 24, blue);
    for (int y = 0; y < 24; ++y) std::fill_n(&pixels.at(0, y), 8, Pixel{0, 0, 255, 128});
    const Ref<NinePatch> board = make<NinePatch>(
        make<SpriteFrame>(make<Texture>(std::move(pixels)), Rect{{}, {24, 24}}, "", Insets{8, 8, 8, 8}));
    board->setContentSize({60, 60});
    board->setIgnoresAnchor(true);
    board->setPosition({20, 20});
    // Its middle lies from 28 to 72 across, its side pieces from 20 and up to 80.
    const std::tuple<const char*, float, bool> sides[] = {{"the right piece", 74, true},
                                                          {"the left piece", 22, false}};
    for (const auto& [name, across, hides] : sides) {
        SCOPED_TRACE(name);
        EXPECT_EQ(framesDrawnBeneath(board, {across, 40}), hides ? 0 : 20);
    }
}

// A board's frame is opaque but for a thin rim and its rounded corners: what moves beneath it is hidden up to
// the pixel where the rim begins (a pixel is filled where its centre lies), in the top piece as in the side
// pieces and as far into the corners as its middle's column and row stay opaque; what moves beneath the rim
// or a corner's rounding is drawn.
TEST_F(StillFrameTest, WhatMovesBeneathABoardsFrameUpToItsRimDrawsNoFrame) {
    // 64 by 64 pixels, pieces of 24: a see-through rim of 3 pixels, and corners cut off where a pixel lies
    // fewer than 20 pixels across and down from the picture's corner.
    Image pixels(64, 64, blue);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const int across = std::min(x, 63 - x), down = std::min(y, 63 - y);
            if (std::min(across, down) < 3 || across + down < 20) pixels.at(x, y) = Pixel{};
        }
    }
    const Ref<NinePatch> board = make<NinePatch>(
        make<SpriteFrame>(make<Texture>(std::move(pixels)), Rect{{}, {64, 64}}, "", Insets{24, 24, 24, 24}));
    board->setContentSize({100, 100});
    board->setIgnoresAnchor(true);
    board->setPosition({10, 10});
    // Its side pieces lie from 10 to 34 and from 86 to 110, each way.
    const std::tuple<const char*, Point, bool> squares[] = {
        {"the left piece, three pixels in from its rim", {16, 55}, true},
        {"the top piece, beneath its rim", {55, 98}, true},
        {"the left piece, where the middle row reaches into the corner", {16, 86}, true},
        // Known opaque by squares of four pixels, so from its fifth column on: 14.5 on the screen.
        {"the left piece, its edge short of the centre of the first pixel known opaque", {13.6f, 55}, true},
        {"the left piece, over the centre of the pixel before it", {13.4f, 55}, false},
        {"the rim", {11, 55}, false},
        {"the rounding of a corner", {18, 96}, false},
    };
    for (const auto& [name, at, hides] : squares) {
        SCOPED_TRACE(name);
        EXPECT_EQ(framesDrawnBeneath(board, at), hides ? 0 : 20);
    }
}

// A setter given the value that the node has, or a button that lays out its title again where it was,
// changes nothing and draws no frame.
TEST_F(StillFrameTest, WhatIsSetAgainAsItWasDrawsNoFrame) {
    button_->setTitle("Go");
    button_->setTitleOffset({2, 1});
    EXPECT_TRUE(drawsNew());
    Node* square = squares_[5];
    scene()->timers().everyFrame("again", [&] {
        square->setPosition(square->getPosition());
        square->setAnchor(square->getAnchor());
        square->setIgnoresAnchor(square->ignoresAnchor());
        square->setScale(square->getScaleX(), square->getScaleY());
        square->setRotation(square->getRotation());
        square->setContentSize(square->getContentSize());
        button_->setEnabled(button_->isEnabled());
    });
    EXPECT_EQ(framesDrawn(20), 0);
    scene()->timers().cancel("again");
    square->setPositionX(square->getPosition().x + 1);
    EXPECT_TRUE(drawsNew());
    button_->setTitleOffset({0, 0});
    EXPECT_TRUE(drawsNew());
}

// A new colour or opacity draws the same glyphs where they were: beneath a board that covers them, though not
// all of the label's reach, a label that pulses draws no frame. What shows through, and quads that come with
// a new opacity (out of none, or of a kind that mixes its opacity with another's), are drawn.
TEST_F(StillFrameTest, WhatIsRecolouredBeneathABoardThatHidesWhatItDrewDrawsNoFrame) {
    const Ref<ColorLayer> cover = showBoardOverLabel();
    int frames = 0;
    scene()->timers().everyFrame("pulse", [&] { label_->setOpacity(uint8_t(150 + (frames++ % 20) * 5)); });
    EXPECT_TRUE(drawsNew());
    runFrames(2);
    EXPECT_EQ(framesDrawn(20), 0);
    scene()->timers().cancel("pulse");
    label_->setColor(colors::yellow);
    EXPECT_FALSE(drawsNew());
    cover->removeFromParent();
    EXPECT_TRUE(drawsNew());
    label_->setColor(colors::green);
    EXPECT_TRUE(drawsNew());

    squares_[3]->setOpacity(0);
    EXPECT_TRUE(drawsNew());
    squares_[3]->setOpacity(255);
    EXPECT_TRUE(drawsNew());
    // Its sprite's opacity of 100 mixed with its own of 1 is none.
    const Ref<Sprite> sprite = picture({20, 10}, green);
    sprite->setOpacity(100);
    auto* progress = show(make<ProgressTimer>(sprite));
    progress->setPercentage(100);
    progress->setPosition({60, 60});
    progress->setOpacity(1);
    EXPECT_TRUE(drawsNew());
    progress->setOpacity(255);
    EXPECT_TRUE(drawsNew());
    const Image shown = screenshot();
    renderer().forgetKeptFrame();
    EXPECT_TRUE(screenshot().pixels == shown.pixels);
}

// Particles are drawn where they fly: those of a row scrolled out of a list show nowhere and bring no frames;
// the row scrolled back, or particles that fly into the list's view from a row outside it, are drawn in every
// frame.
TEST_F(StillFrameTest, ParticlesOutsideAListsViewDrawNoFrame) {
    ScrollView* view = show(make<ScrollView>(Size{60, 20}, ScrollDirection::vertical));
    view->setPosition({10, 60});
    Node* container = view->getContainer();
    container->setContentSize({60, 200});
    std::vector<Node*> rows;
    for (int i = 0; i < 20; ++i) {
        rows.push_back(container->addChild(make<Node>()));
        rows.back()->setContentSize({60, 10});
        rows.back()->setPosition({0, float(i) * 10});
    }
    const auto sparks = [](float angle, float speed) {
        return make<Particles>(ParticleSettings{.count = 20,
                                                .angle = angle,
                                                .spread = 0,
                                                .speed = speed,
                                                .startSize = 4,
                                                .endSize = 4,
                                                .variance = 0});
    };
    // Their row lies 100 below the view; they fly along it.
    rows[0]->addChild(sparks(0, 20))->setPosition({30, 5});
    view->setOffset({0, -100});
    EXPECT_TRUE(drawsNew());
    runFrames(2);
    EXPECT_EQ(framesDrawn(20), 0);
    const Image empty = screenshot();
    renderer().forgetKeptFrame();
    EXPECT_TRUE(screenshot().pixels == empty.pixels);
    const auto at = [](const Image& image, Point point) {
        return image.at(int(point.x), image.height - 1 - int(point.y));
    };

    // Their row in view: from 40 to 60 across, 65 up.
    view->setOffset({0, 0});
    EXPECT_EQ(framesDrawn(10), 10);
    const Image shown = screenshot();
    EXPECT_NE(at(shown, {50, 65}), at(empty, {50, 65}));
    renderer().forgetKeptFrame();
    EXPECT_TRUE(screenshot().pixels == shown.pixels);

    // From the row just below the view, up into it: at 40 across, from 55 up.
    view->setOffset({0, -100});
    rows[9]->addChild(sparks(90, 60))->setPosition({30, 5});
    EXPECT_TRUE(drawsNew());
    runSeconds(0.5f);
    EXPECT_EQ(framesDrawn(10), 10);
    const Image flown = screenshot();
    EXPECT_NE(at(flown, {40, 70}), at(empty, {40, 70}));
    renderer().forgetKeptFrame();
    EXPECT_TRUE(screenshot().pixels == flown.pixels);
}

}  // namespace
}  // namespace engine
