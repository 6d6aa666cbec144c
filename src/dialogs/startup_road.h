#pragma once
// The road from program start to an open drawing: the splash, the start
// dialog, and for a new drawing the players and playfield pages. Each window
// shows the next one and closes itself; the last step hands the drawing to
// the main window through a callback, and the main window comes back here
// (showStartDialog) for File > New and File > Open.

#include "platform/services.h"
#include "resources/string_table.h"

#include <QPointer>
#include <QString>

#include <functional>

namespace tf {

class frmSplash;
class frmGameSelect;
class frmConfig;
class frmConfig1;

// The drawing the main window opens.
struct MainWindowRequest {
    QString drawingFile;     // the path as the file dialog gave it
    bool newDrawing = false; // true: made by the pages just now
};

class StartupRoad {
public:
    using OpenMainWindow = std::function<void(const MainWindowRequest&)>;
    static constexpr int kSplashMs = 3000;

    // drawingsFolder: the folder of the coach's drawings (drawingsFolder()).
    StartupRoad(Services& services, UiLanguage& language, QString drawingsFolder);
    StartupRoad(const StartupRoad&) = delete;
    StartupRoad& operator=(const StartupRoad&) = delete;

    // Shows the main window on the drawing; must show a window before it
    // returns, or the program ends with the page that called it.
    void setOpenMainWindow(OpenMainWindow open) { m_openMainWindow = std::move(open); }

    frmSplash* showSplash(int intervalMs = kSplashMs);
    // A fresh start dialog each time.
    frmGameSelect* showStartDialog();
    frmConfig* showPlayersPage(const QString& drawingFile);
    frmConfig1* showPlayfieldPage(const QString& drawingFile);
    void openMainWindow(const MainWindowRequest& request);

    Services& services() { return m_services; }
    UiLanguage& language() { return m_language; }
    const QString& drawingsFolder() const { return m_drawingsFolder; }

private:
    Services& m_services;
    UiLanguage& m_language;
    QString m_drawingsFolder;
    OpenMainWindow m_openMainWindow;
};

} // namespace tf
