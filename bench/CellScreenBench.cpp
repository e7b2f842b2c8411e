// A screen of 200 cells, each a panel, an icon and a label: drawn, and opened.
#include "bench/Bench.h"
#include "engine/actions/Actions.h"
#include "engine/controls/ScrollView.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/NinePatch.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"

namespace {

using namespace engine;

constexpr int cellCount = 200;
constexpr int columns = 10;
constexpr Size cellSize{64, 48};
constexpr int iconSheetCount = 4;
constexpr float frameSeconds = 1 / 60.f;

/// Stands where the device would, so that only the engine's own work is measured.
struct NullBackend : RenderBackend {
    // Set only while recordFrame runs its frame; at other times draw drops what it gets.
    std::vector<Vertex>* recording = nullptr;

    TextureId createTexture(const Image&) override { return 1; }
    void updateTexture(TextureId, const Image&, int, int) override {}
    void deleteTexture(TextureId) override {}
    void beginPass(const Pass&) override {}
    void clear(Rect) override {}
    void endPass() override {}
    TextureId keepTarget() override { return 0; }
    Image readPixels() override { return {}; }
    Image readArea(Rect) override { return {}; }
    void draw(const Batch& batch) override {
        // Appends, because a frame may arrive in several batches.
        if (recording) recording->insert(recording->end(), batch.vertices.begin(), batch.vertices.end());
    }
};

// Each call makes a texture of its own, so the panel and the four icon sheets are five separate
// textures.
Ref<SpriteFrame> blankFrame() {
    return make<SpriteFrame>(make<Texture>(Image(24, 24)));
}

// Installs its backend in the shared renderer and takes it out again when destroyed, so two
// screens must not live at the same time: the first to go would leave the other without a backend.
class CellScreen {
public:
    CellScreen() {
        renderer().setBackend(backend_);
        renderer().setDrawing(true);
        director().setSurfaceSize({640, 960});
        director().setDesignSize({640, 960});
        const Ref<Scene> scene = make<Scene>();
        const Ref<SpriteFrame> panelFrame = blankFrame();
        std::array<Ref<SpriteFrame>, iconSheetCount> icons;
        std::ranges::generate(icons, blankFrame);
        // Twenty rows of ten cells fill the 640 by 960 surface exactly, so every cell is on it.
        // Cell 57 is in column 7 and row 5: its corner is at 448, 240, and half a cell is added
        // because the position is that of its middle.
        for (int i = 0; i < cellCount; ++i) {
            NinePatch* panel = scene->addChild(make<NinePatch>(panelFrame));
            panel->setContentSize(cellSize);
            panel->setPosition(Point{i % columns * cellSize.width, i / columns * cellSize.height} +
                               cellSize.center());
            // The sheets take turns, so cells next to each other in a row never share one: cell 5
            // gets sheet 1, cell 6 sheet 2.
            panel->addChild(make<Sprite>(icons[i % iconSheetCount]))->setPosition({32, 32});
            panel->addChild(make<Label>(fmt::format("精灵{}", i), 14))->setPosition({32, 10});
        }
        director().runScene(scene);
        // One frame is run here so that the work of a first frame stays out of the timed loops.
        // countDrawCalls depends on it too, as it runs no frame itself.
        runFrame();
    }
    ~CellScreen() { renderer().setBackend(nullptr); }

    void runFrame() { director().runFrame(frameSeconds); }

    std::vector<Vertex> recordFrame() {
        std::vector<Vertex> vertices;
        backend_->recording = &vertices;
        runFrame();
        // The pointer is to a local vector, so it has to be cleared before the function returns,
        // or the next frame would write to a vector that is gone.
        backend_->recording = nullptr;
        return vertices;
    }

private:
    std::shared_ptr<NullBackend> backend_ = std::make_shared<NullBackend>();
};

void runFrames(benchmark::State& state) {
    CellScreen screen;
    for (auto _ : state) screen.runFrame();
}

/// A counter on one cell goes up in every frame.
void runFramesCounting(benchmark::State& state) {
    CellScreen screen;
    // Cell 100, the first of the eleventh row. Its label was added after its icon, so it is the
    // last child.
    Node* cell = runningScene()->getChildren()[cellCount / 2];
    auto* label = dynamic_cast<Label*>(cell->getChildren().back().get());
    int count = 0;
    for (auto _ : state) {
        // The text differs from the last frame's every time, yet stays among ten strings whose
        // characters the other labels already show, so no new glyph is needed.
        label->setText(fmt::format("精灵{}", count++ % 10));
        screen.runFrame();
    }
}

/// Every cell turns in every frame, so that every quad moves.
void runFramesTurning(benchmark::State& state) {
    CellScreen screen;
    float degrees = 0;
    for (auto _ : state) {
        // A new angle each frame: setting the same one again might count as no change.
        degrees += 1;
        for (const Ref<Node>& cell : runningScene()->getChildren()) cell->setRotation(degrees);
        screen.runFrame();
    }
}

void transformSameQuads(benchmark::State& state) {
    // The screen is a temporary and is gone by the end of this line; only its vertices stay. The
    // loop below therefore handles exactly the quads that a frame of the 200 cells draws, without
    // any engine work.
    const std::vector<Vertex> source = CellScreen().recordFrame();
    std::vector<Vertex> written(source.size());
    Transform world{1, 0, 0, 1, 3, 4};
    for (auto _ : state) {
        // Keeps the compiler from working out the result beforehand from a constant transform. The
        // two calls after the loop over the vertices do the same for the output, which nothing
        // reads and which could otherwise be left out.
        benchmark::DoNotOptimize(world);
        std::ranges::transform(source, written.begin(), [world](const Vertex& vertex) {
            return Vertex{world(vertex.position), vertex.texel, vertex.color, vertex.slot};
        });
        benchmark::DoNotOptimize(written.data());
        benchmark::ClobberMemory();
    }
}

double countDrawCalls() {
    const CellScreen screen;
    // The count is that of the frame that the constructor ran.
    return renderer().drawCallCount();
}

double countIdleAllocations() {
    CellScreen screen;
    // In the game every cell is a window with a tick, and something always turns or pulses.
    for (const Ref<Node>& cell : runningScene()->getChildren()) {
        // Timers and actions are added before the counting starts, so what it costs to add them is
        // left out and only the frame itself is counted.
        cell->timers().everyFrame("tick", [] {});
        cell->runAction(actions::forever(actions::rotateBy(1, 360)));
    }
    return double(bench::countAllocations([&] { screen.runFrame(); }));
}

/// The same cells as a layout file, which the package serves beside its own.
constexpr std::string_view cellsLayout = R"(<grid columns="10">
  <node each="0..199" frame="panel.png" size="64,48">
    <sprite frame="coin.png" pos="32,32"/>
    <label text="精灵$i" fontSize="14" pos="32,10"/>
  </node>
</grid>)";
constexpr std::string_view cellsLayoutName = "ccbfiles/bench/cells.ccbi";

struct WithCellsLayout : Package {
    std::string root() const override { return package->root(); }
    bool contains(const std::string& name) const override {
        return name == cellsLayoutName || package->contains(name);
    }
    std::optional<std::string> read(const std::string& name) const override {
        return name == cellsLayoutName ? std::string(cellsLayout) : package->read(name);
    }

    std::unique_ptr<Package> package = folderPackage(LARKVANE_PACKAGE);
};

void openFromLayout(benchmark::State& state) {
    files().setPackage(std::make_unique<WithCellsLayout>());
    // Comes after the package is set and before the first read, so that the layout is read anew
    // from this package. The read that follows fills the cache outside the timed loop, which then
    // measures only the making of nodes.
    dropLayoutCache();
    // The file is read, expanded and built once, as it is for every window after its first opening.
    benchmark::DoNotOptimize(readLayout(cellsLayoutName).root.get());
    for (auto _ : state) benchmark::DoNotOptimize(readLayout(cellsLayoutName).root.get());
    // Puts the plain package back for the figures that run later in this process.
    files().setPackage(folderPackage(LARKVANE_PACKAGE));
}

/// The nodes that the layout file makes, from the same pictures.
void buildInCode(benchmark::State& state) {
    for (auto _ : state) {
        const Ref<Node> root = make<Node>();
        // 640 by 960, the size that the 200 cells cover.
        root->setContentSize({columns * cellSize.width, cellCount / columns * cellSize.height});
        for (int i = 0; i < cellCount; ++i) {
            const Ref<NinePatch> panel = NinePatch::create("panel.png", cellSize);
            panel->setPosition(Point{i % columns * cellSize.width, i / columns * cellSize.height} +
                               cellSize.center());
            panel->addChild(Sprite::create("coin.png"))->setPosition({32, 32});
            panel->addChild(make<Label>(fmt::format("精灵{}", i), 14))->setPosition({32, 10});
            root->addChild(panel);
        }
        benchmark::DoNotOptimize(root.get());
    }
}

/// Cells in rows of ten in a scroll view of ten rows, which moves a little every frame within its first two
/// screens, as a finger would: what a frame costs should follow what the view shows, not what it holds.
class ScrollingCells {
public:
    explicit ScrollingCells(int count) {
        renderer().setBackend(backend_);
        renderer().setDrawing(true);
        director().setSurfaceSize({640, 960});
        director().setDesignSize({640, 960});
        const Ref<Scene> scene = make<Scene>();
        // Rounds up, so a last row that is not full still gets its height: 41 cells make 5 rows.
        const int rows = (count + columns - 1) / columns;
        view_ = scene->addChild(make<ScrollView>(Size{columns * cellSize.width, shownRows * cellSize.height},
                                                 ScrollDirection::vertical));
        view_->setPosition({0, 240});
        view_->getContainer()->setContentSize({columns * cellSize.width, rows * cellSize.height});
        const Ref<SpriteFrame> panelFrame = blankFrame();
        const Ref<SpriteFrame> icon = blankFrame();
        for (int i = 0; i < count; ++i) {
            NinePatch* panel = view_->getContainer()->addChild(make<NinePatch>(panelFrame));
            panel->setContentSize(cellSize);
            // Rows are counted from the bottom of the container, so the first cells get the
            // greatest height and are in view after scrollToTop. With 200 cells there are 20 rows,
            // and cell 0 is in row 19, its corner at a height of 912.
            panel->setPosition(
                Point{i % columns * cellSize.width, (rows - 1 - i / columns) * cellSize.height} +
                cellSize.center());
            panel->addChild(make<Sprite>(icon))->setPosition({32, 32});
            panel->addChild(make<Label>(fmt::format("精灵{}", i), 14))->setPosition({32, 10});
        }
        view_->scrollToTop();
        top_ = view_->getOffset().y;
        director().runScene(scene);
        runFrame();
    }
    ~ScrollingCells() { renderer().setBackend(nullptr); }

    void runFrame() {
        // The step runs from 0 to 479 and starts again, one view's height of 10 times 48. The view
        // thus never leaves the first 20 rows, which is all that the list of 200 cells has, and
        // the long list and the short one show the same cells.
        step_ = (step_ + 1) % (shownRows * static_cast<int>(cellSize.height));
        view_->setOffset({0, top_ + static_cast<float>(step_)});
        director().runFrame(frameSeconds);
    }

private:
    static constexpr int shownRows = 10;

    std::shared_ptr<NullBackend> backend_ = std::make_shared<NullBackend>();
    ScrollView* view_ = nullptr;
    float top_ = 0;
    int step_ = 0;
};

bench::Work scrollingFrames(int count) {
    // The count is captured by value because the returned function outlives this call. The cells
    // are made before the loop, so making 5,000 of them is not timed.
    return [count](benchmark::State& state) {
        ScrollingCells cells(count);
        for (auto _ : state) cells.runFrame();
    };
}

const bench::Count drawCalls("200 cells: draw calls", countDrawCalls, 10);
const bench::Count allocations("200 cells: allocations in an idle frame", countIdleAllocations, 0);
const bench::Ratio frame("200 cells: an unchanged frame / a bare loop over the same quads", runFrames,
                         transformSameQuads, 1);
// The limit is a quarter of the loop, so a frame that went over all the quads again for one label
// would hardly keep to it.
const bench::Ratio counting("200 cells: one label changed / a bare loop over the same quads",
                            runFramesCounting, transformSameQuads, 0.25);
const bench::Ratio turning("200 cells: every cell turned / a bare loop over the same quads", runFramesTurning,
                           transformSameQuads, 3.5);
const bench::Ratio opening("200 cells: opening from a layout file / building in code", openFromLayout,
                           buildInCode, 1.2);
// The longer list holds 25 times as many cells, but its frame may take only 1.2 times as long.
const bench::Ratio scrolling("A scroll view of 5,000 cells: a frame / of 200 cells", scrollingFrames(5'000),
                             scrollingFrames(200), 1.2);

}  // namespace
