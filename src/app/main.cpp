#include "app/process_setup.h"
#include "dialogs/font_chooser_dialog.h"
#include "dialogs/startup_road.h"
#include "dialogs/startup_start_dialog.h"
#include "editor/frm_main.h"
#include "platform/qt_services.h"
#include "resources/string_table.h"

#include <QApplication>
#include <QByteArray>

namespace {

// TACTIFORM_SPLASH_MS shortens (or lengthens) the splash for scripted runs.
int splashInterval() {
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("TACTIFORM_SPLASH_MS", &ok);
    return ok && ms >= 0 ? ms : tf::StartupRoad::kSplashMs;
}

// The editor of the drawing the start-up road ends with. File > New and Open
// close it and bring the start dialog back.
void showMainWindow(tf::StartupRoad& road, const tf::MainWindowRequest& request) {
    auto* window =
        new tf::frmMain(road.services(), road.language(),
                        request.drawingFile.toLocal8Bit().toStdString(), request.newDrawing);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->onBackToStart = [&road] { road.showStartDialog(); };
    // The editor owns the dialogs it opens.
    if (auto* qt = dynamic_cast<tf::QtServices*>(&road.services())) {
        qt->setParentWindow(window);
    }
    window->show();
    window->Form_Load();
    window->activateWindow();
}

} // namespace

int main(int argc, char** argv) {
    tf::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(tf::kProgramTitle);

    tf::QtServices services;
    services.setFontChooser([](const tf::FontRequest& request) {
        return tf::showFontDialog(QApplication::activeWindow(), request);
    });
    // The coach's drawings are kept in "Tactiform" in the documents folder,
    // made at the first start. File dialogs that name no folder start there,
    // not wherever the program was started from.
    const QString drawings = tf::drawingsFolder();
    services.setDefaultFolder(drawings);
    tf::UiLanguage language;
    tf::StartupRoad road(services, language, drawings);
    road.setOpenMainWindow(
        [&road](const tf::MainWindowRequest& request) { showMainWindow(road, request); });
    road.showSplash(splashInterval());
    return QApplication::exec();
}
