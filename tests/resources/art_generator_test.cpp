#include "resources/art.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tf::art {
namespace {

// The build names the generator it built.
QString generatorPath() {
    return QStringLiteral(TACTIFORM_ARTGEN);
}

bool runGenerator(const QString& folder) {
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    run.setProcessEnvironment(env);
    run.start(generatorPath(), {folder});
    return run.waitForFinished(60000) && run.exitStatus() == QProcess::NormalExit &&
           run.exitCode() == 0;
}

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ArtGenerator, TwoRunsGiveTheSameFilesAsTheEmbeddedPictures) {
    ASSERT_TRUE(QFileInfo::exists(generatorPath()))
        << "no generator at " << generatorPath().toStdString();
    QTemporaryDir a, b;
    ASSERT_TRUE(runGenerator(a.path()));
    ASSERT_TRUE(runGenerator(b.path()));
    const QStringList files = QDir(a.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    EXPECT_EQ(files.size(), 21);
    for (const QString& f : files) {
        QByteArray first = contents(QDir(a.path()).filePath(f));
        EXPECT_FALSE(first.isEmpty()) << f.toStdString();
        EXPECT_EQ(first, contents(QDir(b.path()).filePath(f))) << f.toStdString();
    }
    // The pictures built into the program are the generator's current ones.
    const QImage fresh(QDir(a.path()).filePath(QStringLiteral("picT.png")));
    EXPECT_EQ(fresh.convertToFormat(QImage::Format_RGB32), image(QStringLiteral("picT")));
    const QImage freshMask(QDir(a.path()).filePath(QStringLiteral("ilpmask.png")));
    EXPECT_EQ(freshMask.copy(0, 50 * 6, 50, 50).convertToFormat(QImage::Format_RGB32),
              rasterImage(QStringLiteral("ilpmask7")));
}

} // namespace
} // namespace tf::art
