/*
 * Scrolls a table of 10,000 rows and one of 100, and compares their frame times, to show whether a
 * frame's cost grows with the row count. Each run sets up its own scene, scrolls it in the timed
 * loop and resets the director at the end, so nothing carries over to the next.
 */
#include "bench/Bench.h"
#include "engine/controls/TableView.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"

namespace {

using namespace engine;

constexpr Size screen{640, 960};
constexpr Size cellSize{640, 120};
constexpr float stepPerFrame = 40;
constexpr float frameSeconds = 1 / 60.f;

void fillCell(Node& cell, int index) {
    // A cell may come back for another row, and would otherwise keep its old label under the new
    // one.
    cell.removeAllChildren();
    cell.addChild(make<Label>(fmt::format("{:05}", index)));
}

/// Whole frames of a table that scrolls from end to end and back.
bench::Work scrolling(int rows) {
    return [rows](benchmark::State& state) {
        director().setSurfaceSize(screen);
        director().setDesignSize(screen);
        const auto scene = make<Scene>();
        TableView* table = scene->addChild(make<TableView>(screen));
        table->setCellSize(cellSize);
        table->setCount([rows] { return rows; });
        table->setFill(fillCell);
        table->reload();
        director().runScene(scene);

        Point step{0, stepPerFrame};
        for (auto _ : state) {
            const Point next = table->getOffset() + step;
            // Turns round when the next step would pass an end. With 100 rows, 12,000 high on a
            // screen of 960, that is 11,040 or 276 steps.
            if (table->clampOffset(next) != next) step = -step;
            table->setOffset(table->getOffset() + step);
            director().runFrame(frameSeconds);
        }
        director().reset();
    };
}

const bench::Ratio longTable("Scrolling a table of 10,000 rows / one of 100", scrolling(10'000),
                             scrolling(100), 1.2);

}  // namespace
