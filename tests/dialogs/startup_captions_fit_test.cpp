// Every caption of the start-up pages fits its control in both languages,
// with the faces this machine draws the program's text in.

#include "dialogs/frm_config.h"
#include "dialogs/frm_config1.h"
#include "dialogs/frm_game_select.h"
#include "dialogs/startup_road.h"
#include "platform/scripted_services.h"
#include "resources/string_table.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tf {
namespace {

// The captions of a page that do not fit their controls, one a line.
std::string cutCaptions(QWidget* page) {
    page->show();
    QCoreApplication::processEvents();
    std::string cut;
    for (QAbstractButton* b : page->findChildren<QAbstractButton*>()) {
        if (b->text().isEmpty()) {
            continue;
        }
        // A push button's size hint has a least width of its own; its text
        // needs its advance and a little room at each side. An option or
        // check box needs its indicator and its text: its size hint.
        const int needed = qobject_cast<QPushButton*>(b) != nullptr
                               ? b->fontMetrics().horizontalAdvance(b->text()) + 8
                               : b->sizeHint().width();
        if (b->width() < needed) {
            cut += b->text().toStdString() + " (" + std::to_string(b->width()) + " < " +
                   std::to_string(needed) + ")\n";
        }
    }
    for (QGroupBox* g : page->findChildren<QGroupBox*>()) {
        if (!g->title().isEmpty() && g->width() < g->minimumSizeHint().width()) {
            cut += g->title().toStdString() + " (frame)\n";
        }
    }
    return cut;
}

TEST(StartupCaptions, FitInBothLanguagesWithTheFacesAtHand) {
    const QFont original = QApplication::font();
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Files")));
    for (const char* face : {"DejaVu Sans", "Liberation Sans"}) {
        for (int points : {9, 10}) {
            QApplication::setFont(QFont(QString::fromLatin1(face), points));
            for (int language : {0, 1}) {
                ScriptedServices services;
                UiLanguage lang{language, resBaseOf(language)};
                StartupRoad road(services, lang, dir.path());
                const std::string where = std::string(face) + " " + std::to_string(points) +
                                          (language ? " Serbian" : " English");
                frmGameSelect start(road);
                EXPECT_EQ(cutCaptions(&start), "") << where << " start dialog";
                frmConfig players(road, dir.filePath("fit.rzf"));
                EXPECT_EQ(cutCaptions(&players), "") << where << " players page";
                frmConfig1 playfield(road, dir.filePath("fit.rzf"));
                EXPECT_EQ(cutCaptions(&playfield), "") << where << " playfield page";
            }
        }
    }
    QApplication::setFont(original);
}

} // namespace
} // namespace tf
