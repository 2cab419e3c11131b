#pragma once
// Support of the score service's tests: a temporary folder, a service running in this process
// while a client call runs on another thread, and a PostgreSQL server of the test's own.
//
// The PostgreSQL server is made with initdb and started with pg_ctl in a temporary folder on a
// free loopback port, as an unprivileged user when the tests run as root (the server refuses
// root); it is stopped and its folder removed at the end. Without the PostgreSQL programs the
// tests that need it are skipped with a message saying so.

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <pwd.h>
#include <string>
#include <unistd.h>

inline std::filesystem::path MakeTestFolder(std::string what)
{
    std::replace(what.begin(), what.end(), '/', '-');
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quillon-scores-" + std::to_string(::getpid()) + "-" + what);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Runs call on a worker thread while this thread serves the service's requests.
template <typename Call>
auto WhileServing(Call call)
{
    auto future = std::async(std::launch::async, call);
    while (future.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return future.get();
}

inline std::uint16_t FreeLoopbackPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

class PostgresServer {
public:
    // The folder of initdb and pg_ctl: QUILLON_PG_BIN, else the newest /usr/lib/postgresql/*/bin.
    static std::string FindPrograms()
    {
        if (const char *bin = std::getenv("QUILLON_PG_BIN"))
            return bin;
        std::string best;
        std::error_code error;
        for (const auto &entry : std::filesystem::directory_iterator("/usr/lib/postgresql", error)) {
            const std::filesystem::path bin = entry.path() / "bin";
            if (std::filesystem::exists(bin / "initdb") && std::filesystem::exists(bin / "pg_ctl") &&
                bin.string() > best)
                best = bin.string();
        }
        return best;
    }

    // False with a reason when no server could be started.
    bool Start(std::string &reason)
    {
        m_bin = FindPrograms();
        if (m_bin.empty()) {
            reason = "PostgreSQL programs (initdb, pg_ctl) not found: install the postgresql package "
                     "(tools/setup-deps.sh) or set QUILLON_PG_BIN";
            return false;
        }
        m_folder = MakeTestFolder("postgres");
        m_port = FreeLoopbackPort();
        if (::geteuid() == 0) {
            const passwd *nobody = ::getpwnam("nobody");
            if (!nobody) {
                reason = "running as root and no user \"nobody\" to run PostgreSQL as";
                return false;
            }
            m_user = "nobody";
            std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all);
            if (::chown(m_folder.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) {
                reason = "cannot hand the database folder to nobody";
                return false;
            }
        }
        const std::string data = (m_folder / "data").string();
        if (!Run("initdb", {"-D", data, "-A", "trust", "-U", "quillon", "--no-sync", "-E", "UTF8"})) {
            reason = "initdb failed";
            return false;
        }
        const std::string options = "-p " + std::to_string(m_port) + " -h 127.0.0.1 -k " + m_folder.string() +
                                    " -c fsync=off -c max_connections=40";
        if (!Run("pg_ctl", {"-D", data, "-o", options, "-l", (m_folder / "log").string(), "-w", "-t", "60", "start"})) {
            reason = "pg_ctl start failed";
            return false;
        }
        m_running = true;
        return true;
    }

    void Stop()
    {
        if (m_running)
            Run("pg_ctl", {"-D", (m_folder / "data").string(), "-m", "fast", "-w", "stop"});
        m_running = false;
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder);
    }

    ~PostgresServer() { Stop(); }

    // A new empty database and its address.
    std::string NewDatabase(const std::string &name)
    {
        if (!Run("createdb", {"-h", "127.0.0.1", "-p", std::to_string(m_port), "-U", "quillon", name}))
            return {};
        return "postgresql://quillon@127.0.0.1:" + std::to_string(m_port) + "/" + name;
    }

private:
    bool Run(const std::string &program, const std::vector<std::string> &arguments)
    {
        QStringList words;
        QString command = QString::fromStdString(m_bin + "/" + program);
        if (!m_user.empty()) {
            words << "-u" << QString::fromStdString(m_user) << "--" << command;
            command = "runuser";
        }
        for (const std::string &argument : arguments)
            words << QString::fromStdString(argument);
        QProcess process;
        process.setWorkingDirectory(QString::fromStdString(m_folder.string()));
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(command, words);
        if (!process.waitForFinished(120000))
            return false;
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            std::fprintf(stderr, "%s: %s\n", program.c_str(), process.readAll().constData());
            return false;
        }
        return true;
    }

    std::string m_bin;
    std::string m_user;
    std::filesystem::path m_folder;
    std::uint16_t m_port = 0;
    bool m_running = false;
};
