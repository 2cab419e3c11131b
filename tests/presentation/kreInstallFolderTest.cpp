#include "kreInstallFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void Touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(InstallFolderTest, ProgramFolderWithTheGames)
{
    QTemporaryDir root;
    Touch(root.filePath("bin/vorta.kregames"));
    Touch(root.filePath("share/quillon/vorta.kregames"));
    EXPECT_EQ(FindInstallFolder(root.filePath("bin")), QDir(root.filePath("bin")).absolutePath());
}

TEST(InstallFolderTest, SharedFolderOfAnInstalledProgram)
{
    QTemporaryDir root;
    QDir().mkpath(root.filePath("bin"));
    Touch(root.filePath("share/quillon/vorta.kregames"));
    EXPECT_EQ(FindInstallFolder(root.filePath("bin")), QDir(root.filePath("share/quillon")).absolutePath());
}

TEST(InstallFolderTest, NeitherGivesTheProgramFolder)
{
    QTemporaryDir root;
    QDir().mkpath(root.filePath("bin"));
    EXPECT_EQ(FindInstallFolder(root.filePath("bin")), QDir(root.filePath("bin")).absolutePath());
}

TEST(InstallFolderTest, CurrentFolderDoesNotCount)
{
    QTemporaryDir root;
    QDir().mkpath(root.filePath("bin"));
    Touch(root.filePath("elsewhere/vorta.kregames"));
    const QString before = QDir::currentPath();
    QDir::setCurrent(root.filePath("elsewhere"));
    const QString found = FindInstallFolder(root.filePath("bin"));
    QDir::setCurrent(before);
    EXPECT_EQ(found, QDir(root.filePath("bin")).absolutePath());
}

} // namespace
