#include "dialogs/frm_splash.h"

#include "dialogs/startup_road.h"
#include "resources/art.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace tf {

frmSplash::frmSplash(StartupRoad& road, int intervalMs, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_road(road) {
    setWindowTitle(kProgramTitle);
    setFixedSize(kWidth, kHeight);
    auto* picture = new QLabel(this);
    picture->setGeometry(0, 0, kWidth, kHeight);
    picture->setPixmap(QPixmap::fromImage(art::image(QStringLiteral("splash"))));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }

    m_timer1.setSingleShot(true);
    m_timer1.setInterval(intervalMs < 0 ? 0 : intervalMs);
    connect(&m_timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    m_timer1.start();
}

void frmSplash::Timer1_Timer() {
    m_timer1.stop();
    m_road.showStartDialog();
    close();
}

} // namespace tf
