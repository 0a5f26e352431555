// The Edit Menus page, opened by Command11 and Move_Menu.

#include "ui/main_form.h"

namespace corvella {

void MainForm::ConnectEditMenus() {}

}  // namespace corvella
