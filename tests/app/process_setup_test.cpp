// Under a file-size limit (ulimit -f) a write that goes beyond it fails and is
// reported; the program goes on.

#include "app/process_setup.h"
#include "platform/profile_batch.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Exit codes of the child.
constexpr int kReported = 0;
constexpr int kWritten = 1;
constexpr int kNoLimit = 2;

// A child process sets the program's start-up signals, limits the size of the
// files it writes to 4 KiB and saves a drawing larger than that.
int saveBeyondTheLimit(const std::string& file) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        tf::ignoreFileSizeSignal();
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            ::_exit(kNoLimit);
        }
        tf::ProfileBatch batch(file);
        batch.write("Frame1", "Line0", std::string(10000, '1'));
        const tf::ProfileResult result = batch.apply();
        ::_exit(!result.ok && !result.error.empty() ? kReported : kWritten);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

TEST(ProcessSetup, WriteBeyondTheFileSizeLimitFailsWithAReasonInsteadOfEndingTheProgram) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("big.rzf").toStdString();
    std::ofstream(file, std::ios::binary) << "[Frame1]\r\nframe=1\r\n";

    const int status = saveBeyondTheLimit(file);
    ASSERT_FALSE(WIFSIGNALED(status)) << "the writer was ended by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kReported);

    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "[Frame1]\r\nframe=1\r\n");
}

} // namespace
