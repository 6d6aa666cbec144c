#pragma once
// A timer as the program's windows know it: an interval in milliseconds and an
// enabled flag, ticking on the user-interface thread between other events.
// An interval of 0 delivers no ticks while it stands; the timer stays enabled
// and ticks again once it gets an interval. Changing the interval or switching
// the timer on starts the wait for the next tick anew.
//
// Services::createTimer gives the program's timer (a precise Qt timer, good
// for 2 ms ticks); tests get a ManualTimer and tick it by hand.

#include <functional>
#include <memory>

namespace tf {

class ClockTimer {
public:
    virtual ~ClockTimer() = default;

    // What a tick runs.
    void setHandler(std::function<void()> handler) { m_handler = std::move(handler); }

    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);

    // True when ticks are delivered: enabled with an interval above 0.
    bool running() const { return m_enabled && m_interval > 0; }

protected:
    // The backend follows running() and the interval after every change.
    virtual void changed() {}
    // One tick: runs the handler when the timer is running.
    bool fire();

private:
    std::function<void()> m_handler;
    int m_interval = 0;
    bool m_enabled = false;
};

// A timer that ticks only when a test says so.
class ManualTimer : public ClockTimer {
public:
    // Delivers one tick if the timer is running; false when it is not.
    bool tick() { return fire(); }
};

// The Qt timer of the precise kind behind a ClockTimer.
std::unique_ptr<ClockTimer> makePreciseTimer();

} // namespace tf
