// The palette buttons and the palette panels' lists and labels.

#include <QPlainTextEdit>
#include <QPushButton>
#include <string>

#include "storage/palette_lists.h"
#include "ui/main_form.h"
#include "ui/palette_forms.h"
#include "ui/widgets.h"

namespace corvella {

void MainForm::ConnectPalettes() {
  const CopiedText copied = [this](const std::string& bytes) { ShowCopied(bytes); };
  // All copies from the buttons' windows, the panel lists and the math labels go through this one
  // callback, so each of them reaches ShowCopied.
  palettes_ = new PaletteWindows(this, platform_, workingFolder_, copied);

  // The screen is measured at every press: windows on a tall screen, the
  // panel with its hint otherwise.
  auto paletteButton = [this](QPushButton* button, Palette palette, QWidget* panel) {
    OnClicked(button, [this, palette, panel] {
      if (IsTallScreen(platform_)) {
        palettes_->Show(palette);
        return;
      }
      // On a short screen the palette appears as a panel inside the main window, and Text2 is
      // shown beside it.
      ShowPanel(panel);
      ui_.Text2->show();
    });
  };
  paletteButton(ui_.SymbolsCmd, Palette::Symbols, ui_.FrameSymbol);
  paletteButton(ui_.Command7, Palette::Math, ui_.FrameMath);
  paletteButton(ui_.CommandsCmd, Palette::Commands, ui_.FrameAllCommands);
  paletteButton(ui_.CustomCmd, Palette::Custom, ui_.FrameCustom);

  // The main window's lists use the same row-to-clipboard mapping as the palette windows. The
  // first list uses the MainSymbols kind, not Symbols.
  CopyRowsOnClick(platform_, ui_.List1, PaletteList::MainSymbols, copied);
  CopyRowsOnClick(platform_, ui_.List2, PaletteList::Commands, copied);
  ConnectCustomList(platform_, workingFolder_, ui_.List3, ui_.CustomAddTxt, ui_.AddCustomCmd,
                    ui_.DeleteCustomFromList, copied);

  // The caption is copied into the lambda as a std::string, so it stays valid after the loop ends.
  for (const MathCaption& math : kMathCaptions)
    connect(ui_.Symbols(math.label), &ClickLabel::clicked, this,
            [this, caption = std::string(math.caption), copied] {
              CopyToClipboard(platform_, caption, copied);
            });
}

}  // namespace corvella
