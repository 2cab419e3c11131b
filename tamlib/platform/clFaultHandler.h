#pragma once
// Crash reports. When the program faults (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) or a C++
// exception escapes it, a report block is appended to the crash file, a second process of the
// program is started to tell the player (a message box cannot be shown from inside a fault),
// and the program ends with exit code -3 after a fault, -2 after an escaped exception.
//
// The block, in the order written:
//   "<product> <version> error - <ctime layout time>\n" and an empty line
//   the fault's description ("Integer divide by zero at 000055D0C3A2B1C0"), or
//   "Unidentified exception." for an escaped exception, and then only "-----"
//   "Exception code:" (the signal), "Exception flags:" (its code), "Exception address:",
//   "Exception parameters:" and each parameter (for an access violation the access kind,
//   0 read, 1 write, 8 execute, and the address)
//   "Registers:" four lines of the x86-64 general registers in the familiar layout, wider
//   fields, and two lines for R8 to R15
//   "Floating point:" the x87 control, status and tag words, error and data offsets
//   "Stack dump:" one line per frame of the frame-pointer chain: return address (caller's
//   frame pointer); only while the chain stays inside the faulting thread's stack
//   "-----"
//
// Everything the handler needs (the file's path, the program, the stack's bounds, the time
// zone's offset) is prepared by Install; inside the handler only async-signal-safe calls are
// made and the text is formatted into a static buffer by our own number formatting.

#include <cstdint>
#include <string>

namespace clFaultHandler {

// The crash file's name, in the user's documents folder.
constexpr const char *kReportName = "brindle.error";
// The switch that makes the program show the message of a report and exit.
constexpr const char *kShowReportSwitch = "--show-fault-report";

// <documents>/brindle.error, or the bare name when the system names no documents folder.
std::string DefaultReportPath();

// Installs the handlers for the calling thread's stack (the main thread's, at the very start).
// messageProgram is started as "<messageProgram> --show-fault-report <reportPath>" after a
// report was written; empty starts nothing. False when a handler could not be installed.
bool Install(const std::string &reportPath, const std::string &messageProgram, const char *product,
             const char *version);
// Install with DefaultReportPath() and the running program itself as the message program.
bool InstallForThisProgram(const char *product, const char *version);

// Writes the report of an escaped exception and ends the program with exit code -2; what
// std::set_terminate calls. Public so that a top level that catches everything can use it.
[[noreturn]] void ReportUnidentified();

// The description line of a fault, as the report and the message show it.
std::string Describe(int signal, int code, std::uint64_t instruction, std::uint64_t address, std::uint64_t errorCode);

// The message for the player made from the last block of a report file's text.
std::string MessageFromReport(const std::string &reportText, const char *product);

} // namespace clFaultHandler
