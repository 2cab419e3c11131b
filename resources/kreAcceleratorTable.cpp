#include "kreAcceleratorTable.h"

#include "kreResourceIds.h"

namespace {

using namespace kreCommand;

constexpr kreAccelerator kAccelerators[] = {
    {"Ctrl+X", kExit},
    {"Ctrl+N", kNewGame},
    {"Ctrl+S", kSelectGame},
    {"F11", kNextGame},
    {"F12", kPreviousGame},
    {"Ctrl+G", kRestartGame},
    {"F5", kOpenGame},
    {"F6", kSaveGame},
    {"F3", kAbout},
    {"Ctrl+A", kAbout},
    {"F2", kHelpCenter},
    {"F1", kRules},
    {"Ctrl+H", kHint},
    {"Ctrl+Z", kUndo},
    {"Ctrl+U", kUndo},
    {"Backspace", kUndo},
    {"Ctrl+Y", kRedo},
    {"Ctrl+R", kRedo},
    {"Space", kRedo},
    {"Ctrl+P", kTakeSnapshot},
    {"Ctrl+Q", kBackToSnapshot},
    {"Return", kPlaySelected},
    {"Enter", kPlaySelected},
    {"Ctrl+M", kAutoMove},
    {"Esc", kPause},
    {"Pause", kPause},
    {"Ctrl+Del", kMinimize},
};

} // namespace

std::span<const kreAccelerator> AcceleratorTable() { return kAccelerators; }
