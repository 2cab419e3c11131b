// One program per user: a later start hands its words to the first and ends; another user's
// start (another name) runs; a lock left by a program that died is taken over.

#include "kreSingleInstance.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

TEST(SingleInstanceTest, SecondStartHandsItsWordsToTheFirst)
{
    QTemporaryDir folder;
    kreSingleInstance first("DRAV240-ann", folder.path());
    ASSERT_TRUE(first.BecomeFirst());
    QStringList received;
    first.SetReceiver([&received](const QStringList &words) { received = words; });

    kreSingleInstance second("DRAV240-ann", folder.path());
    ASSERT_FALSE(second.BecomeFirst());
    std::atomic<bool> done{false};
    std::atomic<bool> handed{false};
    std::thread sender([&] {
        handed = second.HandOver({"/p", "Ann", "Seven Piles"}, 5000);
        done = true;
    });
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    sender.join();
    EXPECT_TRUE(handed);
    EXPECT_EQ(received, (QStringList{"/p", "Ann", "Seven Piles"}));
}

TEST(SingleInstanceTest, AnotherUsersStartRuns)
{
    QTemporaryDir folder;
    kreSingleInstance ann("DRAV240-ann", folder.path());
    kreSingleInstance bob("DRAV240-bob", folder.path());
    EXPECT_TRUE(ann.BecomeFirst());
    EXPECT_TRUE(bob.BecomeFirst());
}

TEST(SingleInstanceTest, NobodyAnswersWithoutAFirst)
{
    QTemporaryDir folder;
    kreSingleInstance alone("DRAV240-ann", folder.path());
    EXPECT_FALSE(alone.HandOver({"Klondike"}, 200));
}

TEST(SingleInstanceTest, LockOfADeadProgramIsTakenOver)
{
    QTemporaryDir folder;
    // A lock file naming a process that does not run, and its socket left behind.
    QFile lock(QDir(folder.path()).filePath("DRAV240-ann.lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("999999999\nquillon\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    QFile socket(QDir(folder.path()).filePath("DRAV240-ann.socket"));
    ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    socket.close();
    kreSingleInstance next("DRAV240-ann", folder.path());
    EXPECT_TRUE(next.BecomeFirst());
}

// The program itself: a second start with a command line ends at once with success while the
// first keeps running.
TEST(SingleInstanceTest, SecondProgramExitsAndTheFirstRuns)
{
    const QString program = QStringLiteral(QUILLON_BUILD_DIR "/bin/quillon");
    ASSERT_TRUE(QFileInfo::exists(program));
    QTemporaryDir home;
    const QString runtime = home.filePath("run");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir().mkpath(home.filePath("config/Brindle"));
    QFile store(home.filePath("config/Brindle/Quillon.conf"));
    ASSERT_TRUE(store.open(QIODevice::WriteOnly));
    store.write("[software]\n"
                "Brindle\\Quillon\\1.0\\options\\player=sz:Ann\n"
                "Brindle\\Quillon\\1.0\\players\\Ann\\toolbar=dword:00000001\n");
    store.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    environment.insert("XDG_RUNTIME_DIR", runtime);
    environment.insert("QT_QPA_PLATFORM", "offscreen");

    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted(5000));
    QElapsedTimer clock;
    clock.start();
    const QString user = kreSingleInstance::DefaultName();
    while (!QFileInfo::exists(QDir(runtime).filePath(user + ".socket")) && clock.elapsed() < 20000 &&
           first.state() == QProcess::Running)
        QThread::msleep(50);
    ASSERT_EQ(first.state(), QProcess::Running) << first.readAllStandardError().toStdString();

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(program, {"-p", "Ann", "Klondike"});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    first.waitForFinished(500);
    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished(5000);
}

} // namespace
