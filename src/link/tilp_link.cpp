// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/tilp_link.h"

#include <ticables.h>
#include <unistd.h>
// ticonv.h, included by ticalcs.h, uses C's restrict, which C++ spells __restrict.
#define restrict __restrict
#include <ticalcs.h>
#undef restrict

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "calculator/program_file.h"
#include "calculator/program_file_layout.h"
#include "link/device_access.h"
#include "link/link_messages.h"
#include "storage/file_io.h"

namespace corvella {

namespace {

// Tenths of a second the cable waits for each answer.
constexpr int kCableTimeout = 20;

// The libraries log every packet problem on standard error through GLib;
// the messages the user needs come back as codes. CORVELLA_LINK_LOG keeps
// the log.
void Quiet(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

// Runs at most once per process, however many links are made, and reads CORVELLA_LINK_LOG only on
// that first call. The handlers are installed before the libraries start, so their start-up
// messages are silenced as well.
void InitLibraries() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (!std::getenv("CORVELLA_LINK_LOG")) {
      for (const char* domain : {"ticables", "ticalcs", "tifiles", "ticonv"})
        g_log_set_handler(domain,
                          static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_RECURSION),
                          Quiet, nullptr);
    }
    ticables_library_init();
    ticalcs_library_init();
  });
}

std::string LibraryText(int code) {
  char* text = nullptr;
  // The code is looked up in ticalcs first, then in ticables; when neither knows it, the text is
  // empty.
  if (ticalcs_error_get(code, &text) != 0 && ticables_error_get(code, &text) != 0) return {};
  std::string result = text ? text : "";
  g_free(text);
  return result;
}

// Zero gives a default status, which counts as success; any other code keeps the library's text,
// with the device access left Unknown.
LinkStatus StatusOf(int code) {
  if (code == 0) return {};
  return {code, LibraryText(code), DeviceAccess::Unknown, {}};
}

CableModel CableModelOf(LinkCable cable) {
  switch (cable) {
    case LinkCable::SilverLink:
      return CABLE_SLV;
    case LinkCable::DirectLink:
      return CABLE_USB;
    case LinkCable::BlackLink:
      return CABLE_BLK;
    case LinkCable::GrayLink:
      return CABLE_GRY;
    case LinkCable::TiEmu:
      return CABLE_TIE;
  }
  // Reached only by a LinkCable value outside the cases above.
  return CABLE_NUL;
}

// The calculator model's row says what it is over the cable; a model with no
// port for the cable (refused before a send) is taken as the TI-89 row's.
CalcModel CalcModelOf(const LinkSettings& settings) {
  std::optional<LinkCalculator> calculator = LinkCalculatorOf(settings.model, settings.cable);
  // Falls back in order: the model's own row, then the default model's row, and then the Ti89 row
  // when neither has a port for the cable.
  if (!calculator) calculator = LinkCalculatorOf(kDefaultCalculatorModel, settings.cable);
  switch (calculator.value_or(LinkCalculator::Ti89)) {
    case LinkCalculator::Ti89:
      return CALC_TI89;
    case LinkCalculator::Ti89TitaniumUsb:
      return CALC_TI89T_USB;
    case LinkCalculator::Ti92Plus:
      return CALC_TI92P;
    case LinkCalculator::Voyage200:
      return CALC_V200;
  }
  return CALC_TI89;
}

// A private folder for the file the library sends, removed afterwards.
class TempFolder {
 public:
  // mkdtemp fills in the XXXXXX in place. On failure path_ stays empty, which each caller checks
  // before using the folder.
  TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "corvella-send-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    // Removal errors are dropped, because a destructor cannot report them.
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The library calls the progress functions with no argument: they find the
// send of their thread here.
thread_local const SendProgress* currentProgress = nullptr;
// Both pointers are set only while WithProgress runs a transfer and are cleared after it.
thread_local CalcUpdate* currentUpdate = nullptr;

void RefreshProgress() {
  if (!currentProgress || !currentUpdate) return;
  // The user's cancel is copied into the library's flag on each call, so a stop takes effect
  // between two packets.
  if (currentProgress->cancel && currentProgress->cancel->load()) currentUpdate->cancel = 1;
  // cnt1 is clamped to 0 before the cast. No report is made until max1 is known, because a zero
  // total would give no fraction.
  if (currentProgress->report && currentUpdate->max1 > 0)
    currentProgress->report(static_cast<std::size_t>(std::max(0, currentUpdate->cnt1)),
                            static_cast<std::size_t>(currentUpdate->max1));
}

// A no-op for the update callbacks this link does not follow.
void Nothing() {}

class TilpLink final : public CalculatorLink {
 public:
  TilpLink() { InitLibraries(); }
  ~TilpLink() override { Close(); }

  // Only the USB devices with these two product ids are found, so serial cables never appear. The
  // list is empty when the query fails, and two plugged cables of one kind appear twice.
  std::vector<LinkCable> PresentCables() override {
    std::vector<LinkCable> present;
    int* products = nullptr;
    int count = 0;
    if (ticables_get_usb_devices(&products, &count) == 0 && products) {
      for (int i = 0; i < count; ++i) {
        if (products[i] == PID_TIGLUSB) present.push_back(LinkCable::SilverLink);
        if (products[i] == PID_TI89TM) present.push_back(LinkCable::DirectLink);
      }
    }
    if (products) ticables_free_usb_devices(products);
    return present;
  }

  LinkStatus Open(const LinkSettings& settings) override {
    // Closing first releases the handles of an earlier Open before new ones replace them.
    Close();
    settings_ = settings;
    cable_ =
        ticables_handle_new(CableModelOf(settings.cable), static_cast<CablePort>(settings.port));
    calc_ = ticalcs_handle_new(CalcModelOf(settings));
    if (!cable_ || !calc_) {
      Close();
      return {link_code::kNoCableHandle,
              "the link library has no such cable or calculator",
              DeviceAccess::Unknown,
              {}};
    }
    // 20 tenths gives a two-second wait for each answer.
    ticables_options_set_timeout(cable_, kCableTimeout);
    // The update block is zeroed on each Open, so no cancel or counter carries over from an
    // earlier link.
    std::memset(&update_, 0, sizeof update_);
    update_.start = update_.stop = update_.label = Nothing;
    // The library moves the bytes counter before each pbar call and checks
    // the cancel flag after it, between two packets.
    update_.refresh = update_.pbar = RefreshProgress;
    ticalcs_update_set(calc_, &update_);
    // When attach fails, the status also carries the check of the device node, which the caller
    // can use to name a permission problem. attached_ stays false, so later calls return NotOpen.
    if (const int err = ticalcs_cable_attach(calc_, cable_); err != 0) {
      LinkStatus status = StatusOf(err);
      const DeviceCheck device = CheckCableDevice(settings.cable, settings.port);
      status.device = device.access;
      status.deviceNode = device.node;
      ticalcs_handle_del(calc_);
      ticables_handle_del(cable_);
      calc_ = nullptr;
      cable_ = nullptr;
      return status;
    }
    attached_ = true;
    return {};
  }

  LinkStatus IsReady() override {
    if (!attached_) return NotOpen();
    return StatusOf(ticalcs_calc_isready(calc_));
  }

  VariableList ListVariables() override {
    VariableList list;
    if (!attached_) {
      list.status = NotOpen();
      return list;
    }
    GNode* vars = nullptr;
    GNode* apps = nullptr;
    list.status = StatusOf(ticalcs_calc_get_dirlist(calc_, &vars, &apps));
    // The exchange ends on the PC's side, so Close waits before detaching.
    pcSpokeLast_ = true;
    // Only the variable tree is read, two levels deep: folders, then their entries. The apps tree
    // is destroyed unread. On a failed list, whatever nodes came back are still copied beside the
    // failure status.
    for (GNode* folder = vars ? g_node_first_child(vars) : nullptr; folder;
         folder = g_node_next_sibling(folder)) {
      for (GNode* node = g_node_first_child(folder); node; node = g_node_next_sibling(node)) {
        const auto* entry = static_cast<const VarEntry*>(node->data);
        if (entry)
          list.variables.push_back({entry->folder, entry->name, entry->type, entry->size,
                                    entry->attr == ATTRB_ARCHIVED});
      }
    }
    if (vars) ticalcs_dirlist_destroy(&vars);
    if (apps) ticalcs_dirlist_destroy(&apps);
    return list;
  }

  LinkStatus Send(const std::string& file, const SendProgress& progress) override {
    if (!attached_) return NotOpen();
    TempFolder folder;
    // The library sends from a path, so the bytes are written to a file named program plus the
    // model's extension in a fresh folder.
    const std::string name = std::string("program") + ProgramFileExtension(settings_.model);
    if (folder.path().empty() || !WriteFileReplacing(folder.path(), name, file).ok())
      return {link_code::kCannotWriteFile,
              "could not write the program file into the temporary folder",
              DeviceAccess::Unknown,
              {}};
    const std::string path = (folder.path() / name).string();
    const int err = WithProgress(
        progress, [&] { return ticalcs_calc_send_var2(calc_, MODE_NORMAL, path.c_str()); });
    // After a send the calculator answers last, so Close does not wait.
    pcSpokeLast_ = false;
    // The bytes counter may stop short of the end, so a success reports the whole file as done.
    if (err == 0 && progress.report) progress.report(file.size(), file.size());
    return StatusOf(err);
  }

  // The library writes the file itself, with the type asked for: the one
  // the directory list gave.
  LinkStatus Receive(const CalculatorVariable& variable, std::string& fileBytes,
                     const SendProgress& progress) override {
    if (!attached_) return NotOpen();
    TempFolder folder;
    if (folder.path().empty())
      return {link_code::kCannotWriteFile,
              "could not make a temporary folder",
              DeviceAccess::Unknown,
              {}};
    VarRequest request;
    std::memset(&request, 0, sizeof request);
    // snprintf cuts a name longer than the field and always ends it with a NUL.
    std::snprintf(request.folder, sizeof request.folder, "%s", variable.folder.c_str());
    std::snprintf(request.name, sizeof request.name, "%s", variable.name.c_str());
    request.type = static_cast<uint8_t>(variable.type);
    request.attr = variable.archived ? ATTRB_ARCHIVED : ATTRB_NONE;
    request.size = static_cast<uint32_t>(variable.size);
    const std::string path = (folder.path() / "variable").string();
    const int err = WithProgress(progress, [&] {
      return ticalcs_calc_recv_var2(calc_, MODE_NORMAL, path.c_str(), &request);
    });
    pcSpokeLast_ = true;
    if (err != 0) return StatusOf(err);
    std::optional<std::string> bytes = ReadFile(folder.path(), "variable");
    if (!bytes)
      return {
          link_code::kCannotWriteFile, "the link library wrote no file", DeviceAccess::Unknown, {}};
    // The library writes the type the calculator's answer names, and PedroM
    // names a program 0x21: the file keeps the type the list gave.
    constexpr std::size_t kTypeByte = file_layout::kTableAt + file_layout::kEntryTypeAt;
    // The type byte is overwritten only in a file long enough and starting with the signature; any
    // other file is returned as written.
    if (bytes->size() > kTypeByte && bytes->starts_with(file_layout::kSignatureStart))
      (*bytes)[kTypeByte] = static_cast<char>(variable.type);
    fileBytes = std::move(*bytes);
    if (progress.report) progress.report(variable.size, variable.size);
    return {};
  }

  // Can be called any number of times; the destructor calls it too.
  void Close() override {
    if (attached_) {
      // The calculator's side needs a moment to take the PC's last packet
      // before the cable goes.
      if (pcSpokeLast_) std::this_thread::sleep_for(std::chrono::milliseconds(300));
      ticalcs_cable_detach(calc_);
    }
    attached_ = false;
    pcSpokeLast_ = false;
    if (calc_) ticalcs_handle_del(calc_);
    if (cable_) ticables_handle_del(cable_);
    calc_ = nullptr;
    cable_ = nullptr;
  }

 private:
  // Runs one transfer with the progress functions pointed at it.
  template <typename Transfer>
  int WithProgress(const SendProgress& progress, Transfer transfer) {
    currentProgress = &progress;
    currentUpdate = &update_;
    // A cancel already set skips the transfer and returns kAborted without touching the cable.
    update_.cancel = progress.cancel && progress.cancel->load() ? 1 : 0;
    const int err = update_.cancel ? link_code::kAborted : transfer();
    // Clearing the pointers keeps a later library callback outside a transfer from using this
    // call's progress.
    currentProgress = nullptr;
    currentUpdate = nullptr;
    return err;
  }

  static LinkStatus NotOpen() {
    return {link_code::kNoCableHandle, "the cable is not open", DeviceAccess::Unknown, {}};
  }

  LinkSettings settings_;
  CableHandle* cable_ = nullptr;
  CalcHandle* calc_ = nullptr;
  CalcUpdate update_{};
  bool attached_ = false;
  bool pcSpokeLast_ = false;
};

}  // namespace

// Each link starts the libraries through its constructor, which InitLibraries limits to once.
std::unique_ptr<CalculatorLink> MakeTilpLink() { return std::make_unique<TilpLink>(); }

}  // namespace corvella
