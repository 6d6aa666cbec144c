/*
 * Opens the windows that lead from program start to an open drawing. Each show method creates a
 * fresh window that Qt deletes when it closes, so a returned pointer is only good while that
 * window is open. The windows receive this object and call back through it to show the next step,
 * and openMainWindow passes the chosen drawing to the callback the main window installed.
 */
#include "dialogs/startup_road.h"

#include "dialogs/frm_config.h"
#include "dialogs/frm_config1.h"
#include "dialogs/frm_game_select.h"
#include "dialogs/frm_splash.h"

#include <utility>

namespace tf {

StartupRoad::StartupRoad(Services& services, UiLanguage& language, QString drawingsFolder)
    : m_services(services), m_language(language), m_drawingsFolder(std::move(drawingsFolder)) {}

frmSplash* StartupRoad::showSplash(int intervalMs) {
    // WA_DeleteOnClose makes Qt delete the window when it closes, so the caller must not keep the
    // returned pointer past that.
    auto* w = new frmSplash(*this, intervalMs);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

frmGameSelect* StartupRoad::showStartDialog() {
    auto* w = new frmGameSelect(*this);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

frmConfig* StartupRoad::showPlayersPage(const QString& drawingFile) {
    auto* w = new frmConfig(*this, drawingFile);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

frmConfig1* StartupRoad::showPlayfieldPage(const QString& drawingFile) {
    auto* w = new frmConfig1(*this, drawingFile);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

// Without an installed callback the request is dropped and no window opens.
void StartupRoad::openMainWindow(const MainWindowRequest& request) {
    if (m_openMainWindow) {
        m_openMainWindow(request);
    }
}

} // namespace tf
