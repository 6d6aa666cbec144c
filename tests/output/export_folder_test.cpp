// What an export leaves in the folder chosen and outside it: its files are
// made in that folder only, a symbolic link under one of their names is
// replaced rather than written through, and what killed exports left there
// is cleared.

#include "output/exporter.h"
#include "platform/atomic_file.h"

#include "export_fixture.h"

#include <QDir>
#include <QImage>

#include <filesystem>
#include <set>

#include <unistd.h>

namespace tf::test {
namespace {

namespace fs = std::filesystem;

// No process has this id: it lies above the largest the system gives.
constexpr const char* kGoneWriter = "999999999";

class ExportFolder : public ExportFixture {
protected:
    void SetUp() override {
        openDrawing("three_normal.rzf");
        makeOutFolder();
        ASSERT_TRUE(QDir(dir.path()).mkpath("victim"));
        writeFileBytes(victim("notes.txt"), "the coach's notes");
        writeFileBytes(victim("logo.txt"), "not a logo");
    }

    QString victim(const QString& name) const { return dir.filePath("victim/" + name); }
    std::set<std::string> victimFiles() const {
        std::set<std::string> names;
        for (const auto& entry :
             fs::directory_iterator(QFile::encodeName(dir.filePath("victim")).toStdString())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
    void link(const QString& name, const QString& target) {
        ASSERT_TRUE(QFile::link(target, out(name))) << name.toStdString();
    }
    static bool isLink(const QString& path) {
        std::error_code ec;
        return fs::is_symlink(QFile::encodeName(path).toStdString(), ec);
    }
    void expectVictimUntouched() {
        EXPECT_EQ(victimFiles(), (std::set<std::string>{"logo.txt", "notes.txt"}));
        EXPECT_EQ(readFileBytes(victim("notes.txt")), "the coach's notes");
        EXPECT_EQ(readFileBytes(victim("logo.txt")), "not a logo");
    }
    void expectPicture(const QString& name, QSize size) {
        EXPECT_FALSE(isLink(out(name))) << name.toStdString();
        EXPECT_EQ(QImage(out(name)).size(), size) << name.toStdString();
    }
};

TEST_F(ExportFolder, LinksInTheFolderAreReplacedAndWhatTheyLeadToIsLeftAlone) {
    const struct {
        const char* what;
        const char* chosen;
        bool page;
        const char* pictures; // the pictures' names before their numbers
        std::vector<std::pair<QString, QString>> links;
    } exports[] = {
        {"web page",
         "report.html",
         true,
         "img",
         {{"img2.bmp", "notes.txt"},
          {"Tactiformlogo.bmp", "logo.txt"},
          {"img1.bmp", "new.txt"}, // leads nowhere
          {"report.html", "page.txt"}}},
        {"pictures",
         "pics.bmp",
         false,
         "pics",
         {{"pics1.bmp", "new.txt"}, {"pics2.bmp", "notes.txt"}}},
    };
    for (const auto& e : exports) {
        for (const auto& [name, target] : e.links) {
            link(name, victim(target));
        }
        services.queueFile(out(e.chosen));
        Exporter exporter = makeExporter();
        e.page ? exporter.exportWebPage() : exporter.exportPictures();

        SCOPED_TRACE(e.what);
        expectVictimUntouched();
        for (int k = 1; k <= 3; ++k) {
            expectPicture(QStringLiteral("%1%2.bmp").arg(e.pictures).arg(k), QSize(40, 30));
        }
        if (e.page) {
            expectPicture("Tactiformlogo.bmp", QSize(173, 53));
            EXPECT_FALSE(isLink(out(e.chosen)));
            EXPECT_EQ(readFileBytes(out(e.chosen)), outputFixture("three_normal.html"));
        }
        EXPECT_TRUE(services.messages().empty());
        QDir(dir.filePath("out")).removeRecursively();
        makeOutFolder();
    }
}

TEST_F(ExportFolder, EachExportClearsWhatKilledExportsLeftOfEveryNameItWrites) {
    const std::string gone = kGoneWriter;
    const std::string running = std::to_string(::getpid());
    // Left by exports that were killed: hidden copies of every kind of file
    // an export writes, also of names this export does not write.
    // A name too long to carry in a temporary's name is carried shortened.
    const auto carried = [](const std::string& name) { return shortenedName(name); };
    const std::string longName(240, 'p');
    const std::vector<std::string> staleOfEveryExport = {
        ".img7.bmp." + gone + ".0.5.tmp",
        ".img10.bmp." + gone + ".0.5.tmp",
        ".img20.bmp." + gone + ".3.5.tmp",
        ".press3.bmp." + gone + ".2.7.tmp",
        ".Tactiformlogo.bmp." + gone + ".1.1.tmp",
        ".old.html." + gone + ".0.0.tmp",
        "." + carried(longName + "10.bmp") + "." + gone + ".0.3.tmp",
        "." + carried(longName + ".html") + "." + gone + ".0.3.tmp",
    };
    const std::string longPage(250, 'm');
    const std::vector<std::string> kept = {
        ".img7.bmp." + running + ".0.5.tmp", // its writer is running
        ".play.rzf." + gone + ".0.0.tmp",    // not a name an export writes
        ".notes.bmp." + gone + ".0.0.tmp",   // no picture name: no number
        ".img7.bmp." + gone + ".x.5.tmp",    // not a temporary's name
        "img7.bmp." + gone + ".0.5.tmp",
        "." + carried(longName + ".rzf") + "." + gone + ".0.0.tmp",
        "." + carried(longName + ".bmp") + "." + gone + ".0.0.tmp",
        // Another page's, whose shortened name ends as the long page's does.
        "." + carried("n" + longPage.substr(1)) + "." + gone + ".4.4.tmp",
    };
    const struct {
        const char* what;
        std::string chosen;
        bool page;
        std::string staleOfThisExport;
        bool stopped; // a folder in the place of the second picture stops the export
    } exports[] = {
        {"pictures", "pics.bmp", false, ".pics2.bmp." + gone + ".0.1.tmp", false},
        {"web page", "report.html", true, ".report.html." + gone + ".0.1.tmp", false},
        // The page's own name is used as typed.
        {"web page named as typed", "my page", true, ".my page." + gone + ".4.4.tmp", false},
        {"web page with a long name as typed", longPage, true,
         "." + carried(longPage) + "." + gone + ".4.4.tmp", false},
        // The page is never written, so only the clean-up before the export
        // removes what killed exports left of it.
        {"web page with a long name, stopped before the page", longPage, true,
         "." + carried(longPage) + "." + gone + ".4.4.tmp", true},
    };
    for (const auto& e : exports) {
        std::vector<std::string> stale = staleOfEveryExport;
        stale.push_back(e.staleOfThisExport);
        for (const std::string& name : stale) {
            writeFileBytes(out(QString::fromStdString(name)), "cut");
        }
        for (const std::string& name : kept) {
            writeFileBytes(out(QString::fromStdString(name)), "kept");
        }
        if (e.stopped) {
            ASSERT_TRUE(QDir(dir.filePath("out")).mkdir("img2.bmp"));
        }
        const std::size_t toldBefore = services.messages().size();
        const QString chosen = QString::fromStdString(e.chosen);
        services.queueFile(out(chosen));
        Exporter exporter = makeExporter();
        e.page ? exporter.exportWebPage() : exporter.exportPictures();

        EXPECT_EQ(services.messages().size() - toldBefore, e.stopped ? 1u : 0u) << e.what;
        const QStringList left = outFiles();
        for (const std::string& name : stale) {
            EXPECT_FALSE(left.contains(QString::fromStdString(name))) << e.what << ": " << name;
        }
        for (const std::string& name : kept) {
            EXPECT_TRUE(left.contains(QString::fromStdString(name))) << e.what << ": " << name;
        }
        EXPECT_EQ(left.contains(e.page ? chosen : QStringLiteral("pics3.bmp")), !e.stopped)
            << e.what;
        QDir(dir.filePath("out")).removeRecursively();
        makeOutFolder();
    }
}

TEST(ExportFileNames, ArePicturesWithANumberTheLogoAndWebPages) {
    for (const char* name :
         {"img1.bmp", "img12.bmp", "img10.bmp", "img20.bmp", "press3.bmp", "a.b7.bmp", "9.bmp",
          "0.bmp", "Tactiformlogo.bmp", "report.html", "x.html"}) {
        EXPECT_TRUE(isExportFileName(name)) << name;
    }
    for (const char* name : {"img.bmp", ".bmp", "press3.BMP", "play.rzf", "notes.txt",
                             "tactiformlogo.bmp", "report.htm", "img1.bmp.tmp"}) {
        EXPECT_FALSE(isExportFileName(name)) << name;
    }
}

} // namespace
} // namespace tf::test
