#pragma once
// A writer process for the tests that kill a program in the middle of its
// file operations.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tf::test {

// A forked process that writes round after round, from `firstRound` on, and
// reports each finished round through a pipe; the test kills it at a moment
// of its choosing.
class KilledWriter {
public:
    KilledWriter(int firstRound, const std::function<bool(int round)>& writeRound) {
        int fds[2];
        if (::pipe(fds) != 0) {
            return;
        }
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(fds[0]);
            for (int round = firstRound;; ++round) {
                if (!writeRound(round)) {
                    ::_exit(3);
                }
                if (::write(fds[1], &round, sizeof round) != sizeof round) {
                    ::_exit(4);
                }
            }
        }
        ::close(fds[1]);
        m_reports = fds[0];
    }
    ~KilledWriter() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_reports >= 0) {
            ::close(m_reports);
        }
    }
    KilledWriter(const KilledWriter&) = delete;
    KilledWriter& operator=(const KilledWriter&) = delete;

    bool started() const { return m_pid > 0 && m_reports >= 0; }

    // The next finished round, waiting up to `limit`; none when the writer
    // reported nothing in that time or has ended.
    std::optional<int> nextReport(std::chrono::milliseconds limit) {
        pollfd waitFor{m_reports, POLLIN, 0};
        if (::poll(&waitFor, 1, static_cast<int>(limit.count())) != 1) {
            return std::nullopt;
        }
        int round = 0;
        if (::read(m_reports, &round, sizeof round) != sizeof round) {
            return std::nullopt;
        }
        return round;
    }

    // Kills the writer and returns the last round it reported, or `none`
    // when it reported nothing; fails the test when the writer had already
    // ended by itself.
    int kill(int none) {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended by itself with status " << status;
        int last = none;
        int round = 0;
        while (::read(m_reports, &round, sizeof round) == sizeof round) {
            last = round;
        }
        return last;
    }

private:
    pid_t m_pid = -1;
    int m_reports = -1;
};

} // namespace tf::test
