// SPDX-License-Identifier: GPL-3.0-or-later
// One redraw of the calculator's screen for a full 8-menu bar with a
// pull-down of 10 entries open, against building the program text of the
// same bar (what the window already does after every change). The goal that
// matters is absolute: well under a frame, at most 1 ms per redraw.

#include <string>

#include "model/program_builder.h"
#include "preview/screen_preview.h"
#include "ratio_report.h"

namespace {

using corvella::MenuBar;

// Eight menus of 10 entries at their typing limits; short titles, as a bar
// that fits the screen has them.
MenuBar FullBar() {
  MenuBar bar;
  bar.NewMenuBar();
  bar.MenuCount = corvella::kMaxMenus;
  for (int m = 1; m <= corvella::kMaxMenus; ++m) {
    bar.Menus(m).Title = "Menu" + std::to_string(m);
    for (int e = 1; e <= corvella::kEntries; ++e)
      bar.Menus(m).Item(e) = std::string(corvella::kItemMaxLength, static_cast<char>('a' + e));
  }
  return bar;
}

void Redraw(benchmark::State& state, corvella::CalculatorModel model) {
  const MenuBar bar = FullBar();
  const corvella::PreviewRequest request{model, corvella::ProgramForm::Eqw, 8, 10};
  for (auto _ : state) {
    corvella::Preview preview = corvella::DrawPreview(bar, request);
    benchmark::DoNotOptimize(preview.screen.pixels().data());
  }
}

void BuildText(benchmark::State& state) {
  const MenuBar bar = FullBar();
  for (auto _ : state) {
    std::string text = corvella::BuildProgram(bar, corvella::ProgramForm::Eqw);
    benchmark::DoNotOptimize(text.data());
  }
}

BENCHMARK_CAPTURE(Redraw, ti89, corvella::CalculatorModel::Ti89);
BENCHMARK_CAPTURE(Redraw, ti92p, corvella::CalculatorModel::Ti92Plus);
BENCHMARK(BuildText);

}  // namespace

int main(int argc, char** argv) {
  return corvella::bench::RunWithRatios(
      argc, argv, {{"Redraw/ti89", "BuildText", 50.0}, {"Redraw/ti92p", "BuildText", 50.0}});
}
