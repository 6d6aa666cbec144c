// The view a window keeps of what it last read holds views of the file's text,
// not a copy: a change to the shown section or to the count must still show,
// whether this process edited the very text the view was taken of or another
// program's write made the store read a new one.

#include "document/sequence_view.h"
#include "platform/profile_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tf {
namespace {

using profile::ProfileText;

constexpr const char* kDrawing = "[Frame1]\r\nframe=1\r\n"
                                 "[Frame2]\r\nframe=2\r\noff0=1,2\r\nLine0=3,4\r\n"
                                 "[Frame3]\r\nframe=3\r\n";

struct Change {
    const char* what;
    std::function<void(ProfileText&)> edit;
    bool holds;
};

const Change kChanges[] = {
    {"the same value again", [](ProfileText& t) { t.setValue("Frame2", "off0", "1,2"); }, true},
    {"the same value, name in other case",
     [](ProfileText& t) { t.setValue("Frame2", "OFF0", "1,2"); }, true},
    {"another sequence saved", [](ProfileText& t) { t.setValue("Frame3", "off0", "9,9"); }, true},
    {"a value of the shown sequence", [](ProfileText& t) { t.setValue("Frame2", "off0", "1,3"); },
     false},
    {"a key of the shown sequence deleted", [](ProfileText& t) { t.deleteKey("Frame2", "Line0"); },
     false},
    {"a key added to the shown sequence", [](ProfileText& t) { t.setValue("Frame2", "x", ""); },
     false},
    {"the last sequence deleted", [](ProfileText& t) { t.deleteSection("Frame3"); }, false},
    {"the shown sequence deleted", [](ProfileText& t) { t.deleteSection("Frame2"); }, false},
};

TEST(SequenceView, SeesEveryChangeToTheShownSectionOrTheCount) {
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.what);
        // This process edits the text the view holds, in place.
        auto text = std::make_shared<ProfileText>(kDrawing);
        const SequenceView view = viewOf(text, 2);
        ASSERT_EQ(view.count, 3);
        change.edit(*text);
        EXPECT_EQ(stillHolds(text.get(), view), change.holds) << "edited in place";

        // Another program wrote the file: the store reads a new text, and the
        // view's own text is no longer the store's.
        auto first = std::make_shared<ProfileText>(kDrawing);
        const SequenceView held = viewOf(first, 2);
        first.reset();
        ProfileText fresh(kDrawing);
        change.edit(fresh);
        const ProfileText reread(fresh.bytes());
        EXPECT_EQ(stillHolds(&reread, held), change.holds) << "read anew";
    }
}

TEST(SequenceView, AMissingFileOrSection) {
    auto text = std::make_shared<ProfileText>(kDrawing);
    const SequenceView ofSequence5 = viewOf(text, 5);
    EXPECT_FALSE(ofSequence5.section);
    EXPECT_TRUE(stillHolds(text.get(), ofSequence5));
    const ProfileText withSequence5(std::string(kDrawing) + "[Frame5]\r\nframe=5\r\n");
    EXPECT_FALSE(stillHolds(&withSequence5, ofSequence5));

    const SequenceView noFile = viewOf(nullptr, 2);
    EXPECT_TRUE(stillHolds(nullptr, noFile));
    EXPECT_FALSE(stillHolds(text.get(), noFile));
    EXPECT_FALSE(stillHolds(nullptr, viewOf(text, 2)));
}

// A later view takes the count of an earlier one only while the text is the
// same and unedited.
TEST(SequenceView, CountOfAnEarlierViewOnlyWhileTheTextStands) {
    auto text = std::make_shared<ProfileText>(kDrawing);
    const SequenceView earlier = viewOf(text, 1);
    EXPECT_EQ(viewOf(text, 2, &earlier).count, 3);
    text->deleteSection("Frame3");
    EXPECT_EQ(viewOf(text, 2, &earlier).count, 2);
    const auto other = std::make_shared<ProfileText>("[Frame1]\r\nframe=1\r\n");
    EXPECT_EQ(viewOf(other, 1, &earlier).count, 1);
}

} // namespace
} // namespace tf
