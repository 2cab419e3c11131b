#include "clFaultHandler.h"

#include <QByteArray>
#include <QDir>
#include <QStandardPaths>
#include <QString>

#include <csignal>
#include <cstring>
#include <ctime>
#include <exception>
#include <fcntl.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

extern char **environ;

namespace clFaultHandler {

namespace {

constexpr int kFaultExitCode = -3;
constexpr int kUnidentifiedExitCode = -2;
constexpr int kMaxFrames = 256;
constexpr std::size_t kPathSize = 4096;
constexpr std::size_t kNameSize = 64;
// Room for the whole block: header, registers and 256 frames of 40 characters.
constexpr std::size_t kReportSize = 16384;
constexpr std::size_t kAltStackSize = 65536;
// A fault this close below the stack's lowest address is the stack running out.
constexpr std::uint64_t kStackOverflowReach = 65536;
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// The access kinds of an access violation, as the report's first parameter.
constexpr std::uint64_t kRead = 0;
constexpr std::uint64_t kWrite = 1;
constexpr std::uint64_t kExecute = 8;
// Bits of the page-fault error code the kernel hands over in the context.
constexpr std::uint64_t kPageFaultWrite = 0x2;
constexpr std::uint64_t kPageFaultFetch = 0x10;

// Everything the handler reads, prepared before any fault.
struct Prepared {
    char reportPath[kPathSize] = {};
    char program[kPathSize] = {};
    char product[kNameSize] = {};
    char version[kNameSize] = {};
    char switchWord[kNameSize] = {};
    char *arguments[4] = {};
    std::uint64_t stackLow = 0;
    std::uint64_t stackHigh = 0;
    pid_t thread = 0;
    long utcOffset = 0;
};

Prepared g_prepared;
char g_report[kReportSize];
alignas(16) char g_altStack[kAltStackSize];
volatile std::sig_atomic_t g_reporting = 0;

// Text built into a fixed buffer: no allocation, every write bounded.
class Text {
public:
    Text(char *buffer, std::size_t capacity) : m_buffer(buffer), m_capacity(capacity) { m_buffer[0] = '\0'; }

    Text &Add(const char *text)
    {
        while (*text != '\0' && m_size + 1 < m_capacity)
            m_buffer[m_size++] = *text++;
        m_buffer[m_size] = '\0';
        return *this;
    }
    Text &Hex(std::uint64_t value, int digits)
    {
        char digitsText[17];
        for (int i = digits - 1; i >= 0; --i) {
            digitsText[i] = "0123456789ABCDEF"[value & 0xF];
            value >>= 4;
        }
        digitsText[digits] = '\0';
        return Add(digitsText);
    }
    Text &Decimal(std::int64_t value, int minimumDigits = 1)
    {
        char digitsText[24];
        int at = 23;
        digitsText[at] = '\0';
        const bool negative = value < 0;
        std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        do {
            digitsText[--at] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while ((magnitude != 0 || 23 - at < minimumDigits) && at > 1);
        if (negative)
            digitsText[--at] = '-';
        return Add(digitsText + at);
    }
    const char *Data() const { return m_buffer; }
    std::size_t Size() const { return m_size; }

private:
    char *m_buffer;
    std::size_t m_capacity;
    std::size_t m_size = 0;
};

void CopyBounded(char *target, std::size_t capacity, const char *source)
{
    std::strncpy(target, source, capacity - 1);
    target[capacity - 1] = '\0';
}

// The ctime layout of local time ("Wed Jun 30 21:49:08 1993"), from the offset prepared at
// start: localtime is not safe inside a signal handler.
void AddTime(Text &text)
{
    static const char *const kDays[] = {"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"};
    static const char *const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::int64_t seconds = static_cast<std::int64_t>(::time(nullptr)) + g_prepared.utcOffset;
    std::int64_t days = seconds / 86400;
    std::int64_t inDay = seconds % 86400;
    if (inDay < 0) {
        inDay += 86400;
        --days;
    }
    const std::int64_t weekday = ((days % 7) + 7) % 7;
    // Civil date from days since 1970-01-01 (Howard Hinnant's algorithm).
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const std::int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    text.Add(kDays[weekday]).Add(" ").Add(kMonths[month - 1]).Add(" ");
    if (day < 10)
        text.Add(" ");
    text.Decimal(day).Add(" ").Decimal(inDay / 3600, 2).Add(":").Decimal(inDay / 60 % 60, 2).Add(":");
    text.Decimal(inDay % 60, 2).Add(" ").Decimal(year);
}

void AddHeader(Text &text)
{
    text.Add(g_prepared.product).Add(" ").Add(g_prepared.version).Add(" error");
    text.Add(" - ");
    AddTime(text);
    text.Add("\n\n");
}

bool IsStackOverflow(std::uint64_t address)
{
    return g_prepared.stackLow != 0 && address < g_prepared.stackLow + kStackOverflowReach &&
           address + kStackOverflowReach >= g_prepared.stackLow;
}

std::uint64_t AccessKind(std::uint64_t errorCode)
{
    if ((errorCode & kPageFaultFetch) != 0)
        return kExecute;
    return (errorCode & kPageFaultWrite) != 0 ? kWrite : kRead;
}

void AddDescription(Text &text, int signal, int code, std::uint64_t at, std::uint64_t address,
                    std::uint64_t errorCode)
{
    const char *plain = nullptr;
    switch (signal) {
    case SIGSEGV:
        if (IsStackOverflow(address)) {
            plain = "Stack overflow";
        } else if (code == SEGV_MAPERR || code == SEGV_ACCERR) {
            const std::uint64_t kind = AccessKind(errorCode);
            text.Add("Access violation at ").Hex(at, 16).Add(": ");
            if (kind == kRead)
                text.Add("reading from address ");
            else if (kind == kWrite)
                text.Add("writing to address ");
            else
                text.Add("accessing (").Decimal(static_cast<std::int64_t>(kind)).Add(") address ");
            text.Hex(address, 16).Add("\n");
            return;
        }
        break;
    case SIGBUS:
        plain = code == BUS_ADRALN ? "Datatype misalignment" : "In page error";
        break;
    case SIGILL:
        plain = code == ILL_PRVOPC || code == ILL_PRVREG ? "Privileged instruction" : "Illegal instruction";
        break;
    case SIGFPE:
        switch (code) {
        case FPE_INTDIV: plain = "Integer divide by zero"; break;
        case FPE_INTOVF: plain = "Integer overflow"; break;
        case FPE_FLTDIV: plain = "Floating point divide by zero"; break;
        case FPE_FLTOVF: plain = "Floating point overflow"; break;
        case FPE_FLTUND: plain = "Floating point underflow"; break;
        case FPE_FLTRES: plain = "Floating point inexact result"; break;
        case FPE_FLTINV: plain = "Floating point invalid operation"; break;
        case FPE_FLTSUB: plain = "Array bounds exceeded"; break;
        default: break;
        }
        break;
    default:
        break;
    }
    if (plain != nullptr)
        text.Add(plain).Add(" at ").Hex(at, 16).Add("\n");
    else
        text.Add("Exception code ").Hex(static_cast<std::uint32_t>(signal), 8).Add(" at ").Hex(at, 16).Add("\n");
}

std::uint16_t Segment(int which)
{
    std::uint16_t value = 0;
    switch (which) {
    case 0: asm volatile("mov %%ss, %0" : "=r"(value)); break;
    case 1: asm volatile("mov %%ds, %0" : "=r"(value)); break;
    default: asm volatile("mov %%es, %0" : "=r"(value)); break;
    }
    return value;
}

void AddRegister(Text &text, const char *name, std::uint64_t value, int digits)
{
    text.Add(name).Add("=").Hex(value, digits);
}

void AddRegisters(Text &text, const ucontext_t &context)
{
    const greg_t *r = context.uc_mcontext.gregs;
    const auto g = [r](int index) { return static_cast<std::uint64_t>(r[index]); };
    // cs, gs and fs share one slot, 16 bits each from the bottom.
    const std::uint64_t csgsfs = g(REG_CSGSFS);
    text.Add("Registers:\n  ");
    AddRegister(text, "RAX", g(REG_RAX), 16), text.Add(" "), AddRegister(text, "CS", csgsfs & 0xFFFF, 8);
    text.Add(" "), AddRegister(text, "RIP", g(REG_RIP), 16), text.Add(" "), AddRegister(text, "EFLGS", g(REG_EFL), 8);
    text.Add("\n  ");
    AddRegister(text, "RBX", g(REG_RBX), 16), text.Add(" "), AddRegister(text, "SS", Segment(0), 8);
    text.Add(" "), AddRegister(text, "RSP", g(REG_RSP), 16), text.Add(" "), AddRegister(text, "RBP", g(REG_RBP), 16);
    text.Add("\n  ");
    AddRegister(text, "RCX", g(REG_RCX), 16), text.Add(" "), AddRegister(text, "DS", Segment(1), 8);
    text.Add(" "), AddRegister(text, "RSI", g(REG_RSI), 16), text.Add(" ");
    AddRegister(text, "FS", (csgsfs >> 32) & 0xFFFF, 8);
    text.Add("\n  ");
    AddRegister(text, "RDX", g(REG_RDX), 16), text.Add(" "), AddRegister(text, "ES", Segment(2), 8);
    text.Add(" "), AddRegister(text, "RDI", g(REG_RDI), 16), text.Add(" ");
    AddRegister(text, "GS", (csgsfs >> 16) & 0xFFFF, 8);
    text.Add("\n  ");
    AddRegister(text, "R8", g(REG_R8), 16), text.Add(" "), AddRegister(text, "R9", g(REG_R9), 16), text.Add(" ");
    AddRegister(text, "R10", g(REG_R10), 16), text.Add(" "), AddRegister(text, "R11", g(REG_R11), 16);
    text.Add("\n  ");
    AddRegister(text, "R12", g(REG_R12), 16), text.Add(" "), AddRegister(text, "R13", g(REG_R13), 16), text.Add(" ");
    AddRegister(text, "R14", g(REG_R14), 16), text.Add(" "), AddRegister(text, "R15", g(REG_R15), 16);
    text.Add("\n");
    const _libc_fpstate *fp = context.uc_mcontext.fpregs;
    if (fp == nullptr)
        return;
    text.Add("Floating point:\n");
    text.Add("  ControlWord: ").Hex(fp->cwd, 8).Add("\n");
    text.Add("  StatusWord: ").Hex(fp->swd, 8).Add("\n");
    text.Add("  TagWord: ").Hex(fp->ftw, 8).Add("\n");
    text.Add("  ErrorOffset: ").Hex(fp->rip, 16).Add("\n");
    text.Add("  DataOffset: ").Hex(fp->rdp, 16).Add("\n");
    text.Add("  MXCSR: ").Hex(fp->mxcsr, 8).Add("\n");
}

bool IsOnStack(std::uint64_t framePointer)
{
    return framePointer % 8 == 0 && framePointer >= g_prepared.stackLow &&
           framePointer + 16 <= g_prepared.stackHigh;
}

// The frame-pointer chain, read only where it lies inside the stack of the thread that
// installed the handler: a fault on another thread, or a frame pointer that is not one (the
// optimiser uses the register freely), ends the dump.
void AddStackDump(Text &text, std::uint64_t framePointer)
{
    if (framePointer == 0)
        return;
    text.Add("Stack dump:\n");
    if (static_cast<pid_t>(::syscall(SYS_gettid)) != g_prepared.thread)
        return;
    for (int frame = 0; frame < kMaxFrames && framePointer != 0 && IsOnStack(framePointer); ++frame) {
        const auto *frameWords = reinterpret_cast<const std::uint64_t *>(framePointer);
        const std::uint64_t caller = frameWords[0];
        const std::uint64_t returnAddress = frameWords[1];
        if (returnAddress != 0)
            text.Add("  ").Hex(returnAddress, 16).Add(" (").Hex(caller, 16).Add(")\n");
        // The chain only climbs: a frame pointer at or below this one is no caller's.
        if (caller <= framePointer)
            break;
        framePointer = caller;
    }
}

void AppendToReport(const Text &text)
{
    const int file = ::open(g_prepared.reportPath, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0)
        return;
    std::size_t written = 0;
    while (written < text.Size()) {
        const ssize_t count = ::write(file, text.Data() + written, text.Size() - written);
        if (count <= 0)
            break;
        written += static_cast<std::size_t>(count);
    }
    ::close(file);
}

// The process that tells the player; it outlives this one. Files this process holds open
// (the single-instance lock among them) are closed in the child before the program starts.
void StartMessageProgram()
{
    if (g_prepared.program[0] == '\0')
        return;
    const pid_t child = static_cast<pid_t>(::syscall(SYS_fork));
    if (child != 0)
        return;
    for (int file = 3; file < 1024; ++file)
        ::close(file);
    ::execve(g_prepared.program, g_prepared.arguments, environ);
    ::_exit(127);
}

void FaultHandler(int signal, siginfo_t *info, void *contextPointer)
{
    if (g_reporting != 0)
        ::_exit(kFaultExitCode);
    g_reporting = 1;
    const auto *context = static_cast<const ucontext_t *>(contextPointer);
    const greg_t *r = context->uc_mcontext.gregs;
    const auto at = static_cast<std::uint64_t>(r[REG_RIP]);
    const auto address = reinterpret_cast<std::uint64_t>(info->si_addr);
    const auto errorCode = static_cast<std::uint64_t>(r[REG_ERR]);
    Text text(g_report, sizeof g_report);
    AddHeader(text);
    AddDescription(text, signal, info->si_code, at, address, errorCode);
    text.Add("Exception code: ").Hex(static_cast<std::uint32_t>(signal), 8).Add("\n");
    text.Add("Exception flags: ").Hex(static_cast<std::uint32_t>(info->si_code), 8).Add("\n");
    text.Add("Exception address: ").Hex(at, 16).Add("\n");
    // A signal sent by another process (a positive code is the kernel's) carries no address.
    if ((signal == SIGSEGV || signal == SIGBUS) && info->si_code > 0) {
        const bool segv = signal == SIGSEGV;
        text.Add("Exception parameters: ").Decimal(segv ? 2 : 1).Add("\n");
        if (segv)
            text.Add("    ").Hex(AccessKind(errorCode), 8).Add("\n");
        text.Add("    ").Hex(address, 16).Add("\n");
    } else {
        text.Add("Exception parameters: 0\n");
    }
    AddRegisters(text, *context);
    AddStackDump(text, static_cast<std::uint64_t>(r[REG_RBP]));
    text.Add("-----\n");
    AppendToReport(text);
    StartMessageProgram();
    ::_exit(kFaultExitCode);
}

void Terminate() { ReportUnidentified(); }

void PrepareStackBounds()
{
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return;
    void *low = nullptr;
    std::size_t size = 0;
    if (pthread_attr_getstack(&attributes, &low, &size) == 0) {
        g_prepared.stackLow = reinterpret_cast<std::uint64_t>(low);
        g_prepared.stackHigh = g_prepared.stackLow + size;
    }
    pthread_attr_destroy(&attributes);
}

long LocalUtcOffset()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return ::localtime_r(&now, &local) != nullptr ? local.tm_gmtoff : 0;
}

std::string LastBlock(const std::string &report)
{
    const std::string end = "-----\n";
    std::size_t stop = report.rfind(end);
    if (stop == std::string::npos)
        return report;
    std::size_t start = stop == 0 ? std::string::npos : report.rfind(end, stop - 1);
    start = start == std::string::npos ? 0 : start + end.size();
    return report.substr(start, stop - start);
}

} // namespace

std::string DefaultReportPath()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        return kReportName;
    const QByteArray path = QDir(documents).filePath(QString::fromLatin1(kReportName)).toLocal8Bit();
    return std::string(path.constData(), static_cast<std::size_t>(path.size()));
}

bool Install(const std::string &reportPath, const std::string &messageProgram, const char *product,
             const char *version)
{
    CopyBounded(g_prepared.reportPath, kPathSize, reportPath.c_str());
    CopyBounded(g_prepared.program, kPathSize, messageProgram.c_str());
    CopyBounded(g_prepared.product, kNameSize, product);
    CopyBounded(g_prepared.version, kNameSize, version);
    CopyBounded(g_prepared.switchWord, kNameSize, kShowReportSwitch);
    g_prepared.arguments[0] = g_prepared.program;
    g_prepared.arguments[1] = g_prepared.switchWord;
    g_prepared.arguments[2] = g_prepared.reportPath;
    g_prepared.arguments[3] = nullptr;
    g_prepared.thread = static_cast<pid_t>(::syscall(SYS_gettid));
    g_prepared.utcOffset = LocalUtcOffset();
    PrepareStackBounds();

    stack_t altStack{};
    altStack.ss_sp = g_altStack;
    altStack.ss_size = sizeof g_altStack;
    bool installed = ::sigaltstack(&altStack, nullptr) == 0;
    struct sigaction action {};
    action.sa_sigaction = FaultHandler;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals)
        installed = ::sigaction(signal, &action, nullptr) == 0 && installed;
    std::set_terminate(Terminate);
    return installed;
}

bool InstallForThisProgram(const char *product, const char *version)
{
    char program[kPathSize] = {};
    const ssize_t length = ::readlink("/proc/self/exe", program, sizeof program - 1);
    return Install(DefaultReportPath(), length > 0 ? std::string(program, static_cast<std::size_t>(length)) : "",
                   product, version);
}

void ReportUnidentified()
{
    if (g_reporting == 0) {
        g_reporting = 1;
        Text text(g_report, sizeof g_report);
        AddHeader(text);
        text.Add("Unidentified exception.\n");
        text.Add("-----\n");
        AppendToReport(text);
        StartMessageProgram();
    }
    ::_exit(kUnidentifiedExitCode);
}

std::string Describe(int signal, int code, std::uint64_t instruction, std::uint64_t address, std::uint64_t errorCode)
{
    char buffer[256];
    Text text(buffer, sizeof buffer);
    AddDescription(text, signal, code, instruction, address, errorCode);
    std::string line = text.Data();
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    return line;
}

std::string MessageFromReport(const std::string &reportText, const char *product)
{
    const std::string request =
        "Please report this problem to support@brindle-games.example with a description of the situation that "
        "resulted in this error, along with a copy of the 'brindle.error' file (from your documents folder) and a "
        "screenshot, if possible.  The program will now exit.";
    const std::string block = LastBlock(reportText);
    // The description is the line after the header's empty line.
    const std::size_t empty = block.find("\n\n");
    std::string description;
    if (empty != std::string::npos) {
        const std::size_t start = empty + 2;
        const std::size_t end = block.find('\n', start);
        description = block.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }
    if (description.empty() || description == "Unidentified exception.")
        return std::string("An unidentified error has occurred in ") + product + ".\n\n" + request;
    return std::string("The following error has occurred in ") + product + ":\n\t" + description + "\n\n" + request;
}

} // namespace clFaultHandler
