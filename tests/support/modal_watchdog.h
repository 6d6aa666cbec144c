#pragma once
// A test that answers a modal window by script (a timer that clicks and
// closes it) blocks in the window's exec() when the script does not close it.
// A watchdog, alive around such a call, closes every modal window still open
// after its limit and records a failure, so the test fails within seconds
// instead of waiting for the test runner's timeout.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>

namespace tf::test {

class ModalWatchdog {
public:
    explicit ModalWatchdog(std::string what,
                           std::chrono::milliseconds limit = std::chrono::seconds(5))
        : m_what(std::move(what)) {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { fire(); });
        m_timer.start(limit);
    }
    ModalWatchdog(const ModalWatchdog&) = delete;
    ModalWatchdog& operator=(const ModalWatchdog&) = delete;

    bool fired() const { return m_fired; }

private:
    void fire() {
        m_fired = true;
        QStringList open;
        // Innermost first; hiding a modal window takes it off the modal stack
        // at once. The bound only guards against a window that refuses.
        for (int i = 0; i < 20; ++i) {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr) {
                break;
            }
            open << (modal->windowTitle().isEmpty()
                         ? QString::fromLatin1(modal->metaObject()->className())
                         : modal->windowTitle());
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->done(QDialog::Rejected);
            } else {
                modal->close();
            }
        }
        ADD_FAILURE() << m_what << ": still waiting after the watchdog's limit; modal windows "
                      << "closed by the watchdog: "
                      << (open.isEmpty() ? std::string("none") : open.join(", ").toStdString());
    }

    std::string m_what;
    QTimer m_timer;
    bool m_fired = false;
};

} // namespace tf::test
