// The palette buttons and the palette panels' lists and labels.

#include "ui/main_form.h"

namespace corvella {

void MainForm::ConnectPalettes() {}

}  // namespace corvella
