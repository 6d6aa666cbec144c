#include "dialogs/font_chooser_dialog.h"
#include "dialogs/startup_road.h"
#include "platform/qt_services.h"
#include "resources/string_table.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>

namespace {

// TACTIFORM_SPLASH_MS shortens (or lengthens) the splash for scripted runs.
int splashInterval() {
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("TACTIFORM_SPLASH_MS", &ok);
    return ok && ms >= 0 ? ms : tf::StartupRoad::kSplashMs;
}

// Stands in for the editor until it takes over this step: a window that names
// the drawing it was given.
void showDrawingWindow(const tf::MainWindowRequest& request) {
    auto* window = new QMainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(tf::kProgramTitle);
    auto* label = new QLabel(request.drawingFile, window);
    label->setAlignment(Qt::AlignCenter);
    window->setCentralWidget(label);
    window->resize(640, 480);
    window->show();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(tf::kProgramTitle);

    tf::QtServices services;
    services.setFontChooser([](const tf::FontRequest& request) {
        return tf::showFontDialog(QApplication::activeWindow(), request);
    });
    tf::UiLanguage language;
    tf::StartupRoad road(services, language, QCoreApplication::applicationDirPath());
    road.setOpenMainWindow(
        [](const tf::MainWindowRequest& request) { showDrawingWindow(request); });
    road.showSplash(splashInterval());
    return QApplication::exec();
}
