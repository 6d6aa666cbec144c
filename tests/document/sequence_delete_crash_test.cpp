// Deleting a sequence in the middle of a drawing, killed at any moment, leaves
// either the drawing as it was or the drawing without that sequence and with
// the later ones renumbered: never one whose later sequences cannot be reached.

#include "document/renumber.h"
#include "document/sequence_view.h"
#include "drawing_file_support.h"
#include "platform/atomic_file.h"
#include "platform/profile_text.h"
#include "support/killed_writer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

namespace tf {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kKills = 40;

TEST(SequenceDeleteCrashTest, KilledDeleteLeavesTheOldDrawingOrTheNewOne) {
    const std::string original =
        test::readBytes(std::string(TACTIFORM_TEST_DATA) + "/editor/five.rzf");
    ASSERT_FALSE(original.empty());
    test::TempDrawing drawing(original, "crash.rzf");
    const std::string file = drawing.path();

    // The drawing without sequence 2, made once without a kill.
    const auto start = Clock::now();
    ASSERT_TRUE(deleteSequence(file, 2, true).ok);
    const auto deleteTime =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    const std::string deleted = drawing.bytes();
    ASSERT_NE(deleted, original);

    std::mt19937 random(11);
    int keptOld = 0;
    int madeNew = 0;
    for (int attempt = 0; attempt < kKills; ++attempt) {
        SCOPED_TRACE("kill " + std::to_string(attempt));
        ASSERT_EQ(replaceFile(file, original), "");
        // Odd rounds delete sequence 2, even ones put the drawing back.
        test::KilledWriter writer(1, [&](int round) {
            return round % 2 == 1 ? deleteSequence(file, 2, true).ok
                                  : replaceFile(file, original).empty();
        });
        ASSERT_TRUE(writer.started());
        ASSERT_TRUE(writer.nextReport(std::chrono::seconds(15)).has_value());
        ::usleep(static_cast<useconds_t>(random() % (2 * deleteTime.count() + 1)));
        writer.kill(0);

        const std::string held = drawing.bytes();
        ASSERT_TRUE(held == original || held == deleted)
            << "the killed delete left a third drawing:\n"
            << held;
        ++(held == original ? keptOld : madeNew);
        const profile::ProfileText text(held);
        EXPECT_EQ(sequenceCount(&text), held == original ? 5 : 4);
    }
    RecordProperty("KeptOld", keptOld);
    RecordProperty("MadeNew", madeNew);
}

} // namespace
} // namespace tf
