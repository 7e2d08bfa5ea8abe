// The world window's redraw, scrolling and opening, offscreen.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/Preference.h"
#include "tests/support/ScriptedUi.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestState.h"
#include "tests/support/WorldFrmFixture.h"

using namespace yv;

namespace {

using Clock = std::chrono::steady_clock;

// The main window started, then the world window opened on a world of the
// given size whose tiles follow the pattern `seed` sets.
WorldFrm* OpenWorldWindowOn(int width, int height, int seed) {
  WorldFrm* frm = test::StartProgramOnWorld(
      [&] { test::MakeWorld(width, height, [seed](int x, int y) { return 1 + (x * 7 + y * 3 + seed) % 71; }); });
  frm->UpdateWorld();
  QCoreApplication::processEvents();
  return frm;
}

void Close(WorldFrm* frm) { test::EndProgramOnWorld(frm); }

// "All Layers" over a full view holding 200 links of the four marked kinds.
// The redraws show two worlds in turn, so every cell and marker changes.
void BM_UpdateWorldMode3With200LinksInView(benchmark::State& state) {
  test::TempTree tree;
  platform::ScriptedUi ui;
  WorldFrm* frm = OpenWorldWindowOn(60, 40, 0);
  auto addLinks = [](int shift) {
    for (int i = 0; i < 200; ++i) {
      WorldLink& link = test::AppendLink(2 + i % 4, (i + shift) % 18, (i / 18 + shift) % 15);
      link.LevelLinkName = "set/level" + std::to_string(i) + ".yvl";
      link.Message = "Message " + std::to_string(i);
    }
  };
  addLinks(0);
  WorldData other = World;
  test::MakeWorld(60, 40, [](int x, int y) { return 1 + (x * 5 + y * 11) % 71; });
  addLinks(1);
  frm->ModeOption[3]->SetValue(true);
  for (auto _ : state) {
    std::swap(World, other);
    frm->UpdateWorld();
    state.PauseTiming();
    QCoreApplication::processEvents();  // the repaints it asked for
    state.ResumeTiming();
  }
  Close(frm);
}
BENCHMARK(BM_UpdateWorldMode3With200LinksInView)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Dragging the map's horizontal thumb from the first to the last column of
// the widest world, painting each step.
void BM_DragMapXScrollAcross1023WideWorld(benchmark::State& state) {
  test::TempTree tree;
  platform::ScriptedUi ui;
  WorldFrm* frm = OpenWorldWindowOn(1023, 20, 0);
  frm->ModeOption[3]->SetValue(true);
  int64_t redraws = 0;
  for (auto _ : state) {
    for (int v = 0; v <= frm->MapXScroll->Max(); ++v) {
      frm->MapXScroll->SetValue(v);  // the change redraws the window
      QCoreApplication::processEvents();
      ++redraws;
    }
    frm->MapXScroll->SetValue(0);
  }
  state.counters["redraws_per_s"] = benchmark::Counter(static_cast<double>(redraws), benchmark::Counter::kIsRate);
  Close(frm);
}
BENCHMARK(BM_DragMapXScrollAcross1023WideWorld)->Unit(benchmark::kMillisecond)->Iterations(3);

// Bytes the program holds on its heap now.
double HeapMiB() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

// The first "All Layers" of a window opened in "Map Tiles" on the widest and
// highest world, its links spread over the whole map (some 30 in view at
// 30,000), with the pointer over the map, until it is painted. The heap it
// adds is what the markers keep beside what the same world holds in "Map
// Tiles".
void BM_FirstAllLayersDraw(benchmark::State& state) {
  test::TempTree tree;
  platform::ScriptedUi ui;
  const int count = static_cast<int>(state.range(0));
  std::vector<double> seconds, heap;
  double widgets = 0;
  for (auto _ : state) {
    WorldFrm* frm = OpenWorldWindowOn(1023, 256, 0);
    std::minstd_rand places(1);  // the same places in every run
    for (int i = 0; i < count; ++i) {
      const int cell = static_cast<int>(places() % (1023 * 256));
      WorldLink& link = test::AppendLink(2 + i % 4, cell % 1023, cell / 1023);
      link.LevelLinkName = "set/level" + std::to_string(i) + ".yvl";
    }
    const QPoint over = frm->MapBackLabel->geometry().center();
    QCursor::setPos(frm->mapToGlobal(over));
    QTest::mouseMove(frm->windowHandle(), over);
    QCoreApplication::processEvents();
    const double before = HeapMiB();
    const auto widgetsBefore = frm->findChildren<QWidget*>().size();
    const auto t0 = Clock::now();
    frm->ModeOption[3]->SetValue(true);
    QCoreApplication::processEvents();  // painted
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    state.SetIterationTime(s);
    seconds.push_back(s);
    heap.push_back(HeapMiB() - before);
    widgets = static_cast<double>(frm->findChildren<QWidget*>().size() - widgetsBefore);
    if (frm->WorldEditMode != 3) state.SkipWithError("the window is not in \"All Layers\"");
    Close(frm);
  }
  std::sort(seconds.begin(), seconds.end());
  std::sort(heap.begin(), heap.end());
  state.counters["median_ms"] = seconds[seconds.size() / 2] * 1e3;
  state.counters["heap_added_MiB"] = heap[heap.size() / 2];
  state.counters["widgets_added"] = widgets;
}
BENCHMARK(BM_FirstAllLayersDraw)
    ->Arg(5000)
    ->Arg(15000)
    ->Arg(30000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// "World Editor" on the main window of the sample tree until its world is drawn.
void BM_WorldEditorToDrawnSampleWorld(benchmark::State& state) {
  namespace fs = std::filesystem;
  test::TempTree tree;
  platform::ScriptedUi ui;
  fs::copy(fs::path(YV_SOURCE_DIR) / "sample" / "Program Files", tree.Host("Program Files"),
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  fs::copy_file(fs::path(YV_SOURCE_DIR) / "sample" / "YV_Editor.Preferences", tree.Host("Editor/YV_Editor.Preferences"),
                fs::copy_options::overwrite_existing);
  const std::string prefs = tree.Read("Editor/YV_Editor.Preferences");
  for (auto _ : state) {
    state.PauseTiming();
    tree.Write("Editor/YV_Editor.Preferences", prefs);
    test::ResetProgramState();
    test::ResetWorldWindowState();
    InstallWindowHooks();
    Main();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    MainFrm::Instance()->TB_ButtonClick(13);
    QCoreApplication::processEvents();  // shown and painted
    state.PauseTiming();
    if (!WorldLoaded) state.SkipWithError("the sample world did not open");
    Close(WorldFrm::Instance());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WorldEditorToDrawnSampleWorld)->Unit(benchmark::kMillisecond);

}  // namespace
