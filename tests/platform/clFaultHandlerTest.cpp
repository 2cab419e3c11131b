// Crash reports: a child process of this program installs the handler and faults on purpose
// (QUILLON_FAULT_CHILD names the fault); the parent checks the exit code, the report block and
// that the message program was started with the report. The description of every signal and
// the player's message are checked directly.

#include "clFaultHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const char *const kChildVariable = "QUILLON_FAULT_CHILD";
const char *const kReportVariable = "QUILLON_FAULT_REPORT";
const char *const kProgramVariable = "QUILLON_FAULT_PROGRAM";

std::string ReadText(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

volatile int g_limit = 1 << 30;

// Deep enough to run out of stack; the array keeps every frame alive and large.
int Recurse(int n)
{
    volatile char frame[1024];
    frame[0] = static_cast<char>(n);
    if (n >= g_limit)
        return n;
    return Recurse(n + 1) + frame[0];
}

[[noreturn]] void Throw() { throw std::runtime_error("nobody catches this"); }

// The processor's trap is what is tested, so the undefined-behaviour checker of a sanitizer build
// must not stop the division first.
__attribute__((no_sanitize("integer-divide-by-zero"))) int Divide(int dividend, int divisor)
{
    return dividend / divisor;
}

// Every access goes through volatile objects, so the optimiser keeps each fault as written.
void Fault(const std::string &kind)
{
    volatile int *volatile nowhere = nullptr;
    volatile int one = 1;
    volatile int zero = 0;
    volatile int result = 0;
    if (kind == "read")
        result = *nowhere;
    else if (kind == "write")
        *nowhere = 1;
    else if (kind == "divide")
        result = Divide(one, zero);
    else if (kind == "illegal")
        asm volatile("ud2");
    else if (kind == "abort")
        std::abort();
    else if (kind == "overflow")
        result = Recurse(0);
    else if (kind == "throw")
        Throw();
    std::printf("%d\n", result);
}

// The child's side: runs only in the process the parent starts.
TEST(FaultChild, InstallsTheHandlerAndFaults)
{
    const char *kind = std::getenv(kChildVariable);
    if (kind == nullptr)
        GTEST_SKIP() << "runs in the child process of the crash tests";
    ASSERT_TRUE(clFaultHandler::Install(std::getenv(kReportVariable), std::getenv(kProgramVariable), "Quillon", "2.40"));
    Fault(kind);
    FAIL() << "no fault";
}

class FaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("quillon-fault-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_report = m_folder / "brindle.error";
        // The message program notes how it was started.
        m_program = m_folder / "show-report";
        std::ofstream(m_program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.started\"\n";
        fs::permissions(m_program, fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Runs the child with the fault; answers its exit code (-1 when it did not exit).
    int Crash(const std::string &kind, bool withProgram = true)
    {
        const std::string self = fs::read_symlink("/proc/self/exe").string();
        const std::string command = "\"" + self +
                                    "\" --gtest_filter=FaultChild.InstallsTheHandlerAndFaults "
                                    "--gtest_catch_exceptions=0 >/dev/null 2>&1";
        ::setenv(kChildVariable, kind.c_str(), 1);
        ::setenv(kReportVariable, m_report.c_str(), 1);
        ::setenv(kProgramVariable, withProgram ? m_program.c_str() : "", 1);
        const int status = std::system(command.c_str());
        ::unsetenv(kChildVariable);
        ::unsetenv(kReportVariable);
        ::unsetenv(kProgramVariable);
        return WIFEXITED(status) ? static_cast<signed char>(WEXITSTATUS(status)) : -1;
    }
    // The lines the message program was started with, once it has run.
    std::string Started(std::size_t lines)
    {
        const fs::path started = m_program.string() + ".started";
        for (int wait = 0; wait < 100; ++wait) {
            const std::string text = ReadText(started);
            if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) >= lines)
                return text;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return ReadText(started);
    }

    fs::path m_folder;
    fs::path m_report;
    fs::path m_program;
};

std::vector<std::string> Blocks(const std::string &report)
{
    std::vector<std::string> blocks;
    std::size_t start = 0;
    for (std::size_t end = report.find("-----\n"); end != std::string::npos; end = report.find("-----\n", start)) {
        blocks.push_back(report.substr(start, end + 6 - start));
        start = end + 6;
    }
    EXPECT_EQ(start, report.size()) << "text after the last block";
    return blocks;
}

std::vector<std::string> Lines(const std::string &block)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = block.find('\n'); end != std::string::npos; end = block.find('\n', start)) {
        lines.push_back(block.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

struct FaultCase {
    const char *kind;
    int exitCode;
    const char *description; // a pattern for the description line
};

const FaultCase kFaultCases[] = {
    {"read", -3, "Access violation at [0-9A-F]{16}: reading from address 0000000000000000"},
    {"write", -3, "Access violation at [0-9A-F]{16}: writing to address 0000000000000000"},
    {"divide", -3, "Integer divide by zero at [0-9A-F]{16}"},
    {"illegal", -3, "Illegal instruction at [0-9A-F]{16}"},
    {"abort", -3, "Exception code 00000006 at [0-9A-F]{16}"},
    {"overflow", -3, "Stack overflow at [0-9A-F]{16}"},
    {"throw", -2, "Unidentified exception\\."},
};

class FaultKindTest : public FaultTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FaultKindTest, LeavesOneBlockWithTheDescriptionAndStartsTheMessage)
{
    const std::time_t before = std::time(nullptr);
    EXPECT_EQ(Crash(GetParam().kind), GetParam().exitCode);
    const std::time_t after = std::time(nullptr);
    const std::vector<std::string> blocks = Blocks(ReadText(m_report));
    ASSERT_EQ(blocks.size(), 1u);
    const std::vector<std::string> lines = Lines(blocks[0]);
    ASSERT_GE(lines.size(), 4u);
    // The header carries the local time in the ctime layout.
    bool timeMatches = false;
    for (std::time_t moment = before; moment <= after; ++moment)
        timeMatches = timeMatches || lines[0] == "Quillon 2.40 error - " + std::string(std::ctime(&moment)).substr(0, 24);
    EXPECT_TRUE(timeMatches) << lines[0];
    EXPECT_EQ(lines[1], "");
    EXPECT_TRUE(std::regex_match(lines[2], std::regex(GetParam().description))) << lines[2];
    EXPECT_EQ(lines.back(), "-----");
    if (GetParam().exitCode == -3) {
        EXPECT_NE(blocks[0].find("\nRegisters:\n  RAX="), std::string::npos) << blocks[0];
        EXPECT_NE(blocks[0].find(" RIP="), std::string::npos);
    } else {
        EXPECT_EQ(lines.size(), 4u) << blocks[0];
    }
    EXPECT_EQ(Started(2), "--show-fault-report\n" + m_report.string() + "\n");
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultKindTest, ::testing::ValuesIn(kFaultCases),
                         [](const ::testing::TestParamInfo<FaultCase> &testCase) {
                             return std::string(testCase.param.kind);
                         });

TEST_F(FaultTest, TwoCrashesLeaveTwoBlocks)
{
    EXPECT_EQ(Crash("divide", false), -3);
    EXPECT_EQ(Crash("write", false), -3);
    const std::vector<std::string> blocks = Blocks(ReadText(m_report));
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_NE(blocks[0].find("\nInteger divide by zero at "), std::string::npos);
    EXPECT_NE(blocks[1].find("\nAccess violation at "), std::string::npos);
    EXPECT_FALSE(fs::exists(m_program.string() + ".started"));
}

TEST_F(FaultTest, TheStackDumpStaysInsideTheStack)
{
    EXPECT_EQ(Crash("overflow", false), -3);
    const std::string block = ReadText(m_report);
    const std::size_t dump = block.find("Stack dump:\n");
    if (dump == std::string::npos)
        return; // no frame pointer at the fault: nothing to walk
    const std::regex frame("  [0-9A-F]{16} \\([0-9A-F]{16}\\)");
    const std::vector<std::string> lines = Lines(block.substr(dump));
    EXPECT_LE(lines.size(), 256u + 2u);
    for (std::size_t i = 1; i + 1 < lines.size(); ++i)
        EXPECT_TRUE(std::regex_match(lines[i], frame)) << lines[i];
}

TEST_F(FaultTest, AReportFileThatCannotBeOpenedIsSkipped)
{
    m_report = m_folder / "no such folder" / "brindle.error";
    EXPECT_EQ(Crash("divide"), -3);
    EXPECT_FALSE(fs::exists(m_report));
    EXPECT_EQ(Started(2), "--show-fault-report\n" + m_report.string() + "\n");
}

struct DescriptionCase {
    const char *label;
    int signal;
    int code;
    std::uint64_t errorCode;
    const char *text;
};

const DescriptionCase kDescriptions[] = {
    {"SegvRead", SIGSEGV, SEGV_MAPERR, 0x4, "Access violation at 0000000000401000: reading from address 00000000DEADBEEF"},
    {"SegvWrite", SIGSEGV, SEGV_ACCERR, 0x6, "Access violation at 0000000000401000: writing to address 00000000DEADBEEF"},
    {"SegvExecute", SIGSEGV, SEGV_ACCERR, 0x15, "Access violation at 0000000000401000: accessing (8) address 00000000DEADBEEF"},
    {"SegvKernel", SIGSEGV, SI_KERNEL, 0, "Exception code 0000000B at 0000000000401000"},
    {"BusAlign", SIGBUS, BUS_ADRALN, 0, "Datatype misalignment at 0000000000401000"},
    {"BusPage", SIGBUS, BUS_ADRERR, 0, "In page error at 0000000000401000"},
    {"IllegalOperand", SIGILL, ILL_ILLOPN, 0, "Illegal instruction at 0000000000401000"},
    {"Privileged", SIGILL, ILL_PRVOPC, 0, "Privileged instruction at 0000000000401000"},
    {"IntDivide", SIGFPE, FPE_INTDIV, 0, "Integer divide by zero at 0000000000401000"},
    {"IntOverflow", SIGFPE, FPE_INTOVF, 0, "Integer overflow at 0000000000401000"},
    {"FloatDivide", SIGFPE, FPE_FLTDIV, 0, "Floating point divide by zero at 0000000000401000"},
    {"FloatOverflow", SIGFPE, FPE_FLTOVF, 0, "Floating point overflow at 0000000000401000"},
    {"FloatUnderflow", SIGFPE, FPE_FLTUND, 0, "Floating point underflow at 0000000000401000"},
    {"FloatInexact", SIGFPE, FPE_FLTRES, 0, "Floating point inexact result at 0000000000401000"},
    {"FloatInvalid", SIGFPE, FPE_FLTINV, 0, "Floating point invalid operation at 0000000000401000"},
    {"Subscript", SIGFPE, FPE_FLTSUB, 0, "Array bounds exceeded at 0000000000401000"},
    {"Abort", SIGABRT, SI_TKILL, 0, "Exception code 00000006 at 0000000000401000"},
};

class DescriptionTest : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(DescriptionTest, NamesTheFault)
{
    EXPECT_EQ(clFaultHandler::Describe(GetParam().signal, GetParam().code, 0x401000, 0xDEADBEEF, GetParam().errorCode),
              GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Signals, DescriptionTest, ::testing::ValuesIn(kDescriptions),
                         [](const ::testing::TestParamInfo<DescriptionCase> &testCase) {
                             return std::string(testCase.param.label);
                         });

const char *const kRequest =
    "Please report this problem to support@brindle-games.example with a description of the situation that "
    "resulted in this error, along with a copy of the 'brindle.error' file (from your documents folder) and a "
    "screenshot, if possible.  The program will now exit.";

TEST(FaultMessageTest, TakesTheDescriptionOfTheLastBlock)
{
    const std::string report = "Quillon 2.40 error - Tue Dec 15 17:20:00 2026\n\nUnidentified exception.\n-----\n"
                               "Quillon 2.40 error - Tue Dec 15 17:21:00 2026\n\nInteger divide by zero at "
                               "0000000000401000\nException code: 00000008\n-----\n";
    EXPECT_EQ(clFaultHandler::MessageFromReport(report, "Quillon"),
              std::string("The following error has occurred in Quillon:\n\tInteger divide by zero at "
                          "0000000000401000\n\n") +
                  kRequest);
}

TEST(FaultMessageTest, AnEscapedExceptionOrNoReportIsUnidentified)
{
    const std::string unidentified = std::string("An unidentified error has occurred in Quillon.\n\n") + kRequest;
    EXPECT_EQ(clFaultHandler::MessageFromReport(
                  "Quillon 2.40 error - Tue Dec 15 17:20:00 2026\n\nUnidentified exception.\n-----\n", "Quillon"),
              unidentified);
    EXPECT_EQ(clFaultHandler::MessageFromReport("", "Quillon"), unidentified);
}

} // namespace
