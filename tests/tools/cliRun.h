#pragma once
// Running a built program as a user runs it from a shell, for the command-line tests.

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace cliRun {

struct Outcome {
    int status = -1;     // the exit status; -1 when the program did not exit normally
    std::string output;  // standard output, with standard error when the command sends it there
};

// The word quoted for the shell, whatever it holds.
inline std::string Quote(const std::string &word)
{
    std::string quoted = "'";
    for (const char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs a shell command line and collects what it prints.
inline Outcome Run(const std::string &command)
{
    Outcome outcome;
    std::FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return outcome;
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        outcome.output.append(buffer, read);
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

} // namespace cliRun
