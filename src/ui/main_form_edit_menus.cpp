// The Edit Menus page, opened by Command11 and Move_Menu.

#include <QPushButton>
#include <memory>

#include "ui/edit_menus_page.h"
#include "ui/main_form.h"

namespace corvella {

// Both ways in end the editing of the main page's field first.
void MainForm::ConnectEditMenus() {
  editMenus_ = std::make_unique<EditMenusPage>(*this);
  OnClicked(ui_.Command11, [this] { editMenus_->Open(); });
  OnTriggered(ui_.Move_Menu, [this] { editMenus_->Open(); });
}

}  // namespace corvella
