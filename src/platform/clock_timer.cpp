#include "platform/clock_timer.h"

#include <QTimer>

namespace tf {

void ClockTimer::setInterval(int ms) {
    m_interval = ms < 0 ? 0 : ms;
    changed();
}

void ClockTimer::setEnabled(bool on) {
    m_enabled = on;
    changed();
}

bool ClockTimer::fire() {
    if (!running() || !m_handler) {
        return false;
    }
    m_handler();
    return true;
}

namespace {

// A QTimer of interval 0 would fire whenever the event loop is idle, so the
// QTimer runs only while running() holds.
class PreciseTimer : public ClockTimer {
public:
    PreciseTimer() {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { fire(); });
    }

protected:
    void changed() override {
        if (running()) {
            m_timer.start(interval());
        } else {
            m_timer.stop();
        }
    }

private:
    QTimer m_timer;
};

} // namespace

std::unique_ptr<ClockTimer> makePreciseTimer() {
    return std::make_unique<PreciseTimer>();
}

} // namespace tf
