// The file controls of the main window: Save, the Load panel and its file
// list, and the loading at start-up.

#include "ui/main_form.h"

namespace corvella {

void MainForm::ConnectFiles() {}

void MainForm::LoadAtStartUp() {}

}  // namespace corvella
