#pragma once
// Another program on the same drawing, for the tests of what a window does when
// the file changes behind its back: a forked process, whose writes go through
// its own copy of the profile store and the drawing's lock, as a second copy of
// the program's would.

#include <gtest/gtest.h>

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace tf::test {

// Runs work in another process and waits for it; the test fails unless work
// returned true there.
inline void asOtherProgram(const std::function<bool()>& work) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::_exit(work() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other program failed";
}

} // namespace tf::test
