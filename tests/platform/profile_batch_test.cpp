// A batch gives the bytes of the same writes made one by one.

#include "platform/profile.h"
#include "platform/profile_batch.h"
#include "profile_test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

struct Op {
    std::string section;
    std::optional<std::string> key; // none: delete the section
    std::optional<std::string> value;
};

void writeOneByOne(const std::string& file, const std::vector<Op>& ops) {
    for (const Op& op : ops) {
        WritePrivateProfileStringA(op.section.c_str(), op.key ? op.key->c_str() : nullptr,
                                   op.value ? op.value->c_str() : nullptr, file.c_str());
    }
}

tf::ProfileResult applyBatch(const std::string& file, const std::vector<Op>& ops) {
    tf::ProfileBatch batch(file);
    for (const Op& op : ops) {
        if (op.key) {
            batch.write(op.section, *op.key, op.value);
        } else {
            batch.deleteSection(op.section);
        }
    }
    return batch.apply();
}

// The batch gives the bytes of the one-by-one writes and, where given, the
// bytes worked out by hand from the rules of the profile functions.
void expectSameBytes(const std::string& before, const std::vector<Op>& ops,
                     const char* byHand = nullptr) {
    QTemporaryDir dir;
    const std::string single = dir.filePath("single.rzf").toStdString();
    const std::string batched = dir.filePath("batch.rzf").toStdString();
    tf::test::writeBytes(single, before);
    tf::test::writeBytes(batched, before);
    writeOneByOne(single, ops);
    const tf::ProfileResult result = applyBatch(batched, ops);
    EXPECT_TRUE(result.ok) << result.error;
    const auto expected = tf::test::readBytes(single);
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(tf::test::readBytes(batched), expected);
    if (byHand != nullptr) {
        EXPECT_EQ(tf::test::readBytes(batched), byHand);
    }
}

const char* const kDrawing = "Tactiform drawing\r\n"
                             "\r\n"
                             "[Config]\r\n"
                             "colorOff=255\r\n"
                             "txtOff0=1\r\n"
                             "Notes1=first\r\n"
                             "; kept\r\n"
                             "[Frame1]\r\n"
                             "frame=1\r\n"
                             "off0=10,20\r\n"
                             "angleOff0=90\r\n"
                             "Line0=1,0,0,1,2,\r\n"
                             "[frame1]\r\n"
                             "frame=9\r\n"
                             "[Frame2]\n"
                             "frame=2\n"
                             "noequals\n"
                             "Ball0=1,2,";

struct MixedCase {
    const char* name;
    std::vector<Op> ops;
    const char* fromDrawing; // the bytes the ops make of kDrawing
};

TEST(ProfileBatchTest, MixedOperationsGiveTheOneByOneBytes) {
    const MixedCase cases[] = {
        {"existing keys in other letter case, new keys, deletes",
         {{"config", "COLOROFF", "0"},
          {"FRAME1", "angleoff0", "45"},
          {"Frame1", "def0", "1,2"},
          {"Frame1", "def1", "3,4"},
          {"frame1", "line0", std::nullopt},
          {"Config", "Notes2", "second"}},
         "Tactiform drawing\r\n\r\n"
         "[Config]\r\ncolorOff=0\r\ntxtOff0=1\r\nNotes1=first\r\nNotes2=second\r\n; kept\r\n"
         "[Frame1]\r\nframe=1\r\noff0=10,20\r\nangleOff0=45\r\ndef0=1,2\r\ndef1=3,4\r\n"
         "[frame1]\r\nframe=9\r\n"
         "[Frame2]\nframe=2\nnoequals\nBall0=1,2,"},
        {"new sections, keys in them, a section deleted and written again",
         {{"Frame3", "frame", "3"},
          {"Frame3", "off0", "1,1"},
          {"frame3", "Off0", "2,2"},
          {"Frame2", std::nullopt, std::nullopt},
          {"Frame2", "frame", "2"},
          {"Frame2", "Ball0", "5,6,"}},
         "Tactiform drawing\r\n\r\n"
         "[Config]\r\ncolorOff=255\r\ntxtOff0=1\r\nNotes1=first\r\n; kept\r\n"
         "[Frame1]\r\nframe=1\r\noff0=10,20\r\nangleOff0=90\r\nLine0=1,0,0,1,2,\r\n"
         "[frame1]\r\nframe=9\r\nnoequals\n"
         "[Frame3]\r\nframe=3\r\noff0=2,2\r\n"
         "[Frame2]\r\nframe=2\r\nBall0=5,6,\r\n"},
        {"deleting the first of two sections uncovers the second",
         {{"Frame1", std::nullopt, std::nullopt},
          {"frame1", "frame", "10"},
          {"Frame1", std::nullopt, std::nullopt},
          {"Frame1", "frame", "11"}},
         "Tactiform drawing\r\n\r\n"
         "[Config]\r\ncolorOff=255\r\ntxtOff0=1\r\nNotes1=first\r\n; kept\r\n"
         "[Frame2]\nframe=2\nnoequals\nBall0=1,2,\r\n"
         "[Frame1]\r\nframe=11\r\n"},
        {"keys deleted down to an empty section, then refilled",
         {{"Frame2", "frame", std::nullopt},
          {"Frame2", "ball0", std::nullopt},
          {"Frame2", "noequals", "now a key"},
          {"Frame2", "frame", "2"}},
         "Tactiform drawing\r\n\r\n"
         "[Config]\r\ncolorOff=255\r\ntxtOff0=1\r\nNotes1=first\r\n; kept\r\n"
         "[Frame1]\r\nframe=1\r\noff0=10,20\r\nangleOff0=90\r\nLine0=1,0,0,1,2,\r\n"
         "[frame1]\r\nframe=9\r\n"
         "[Frame2]\nnoequals=now a key\r\nframe=2\r\nnoequals\n"},
        {"deleting what is missing, writing what is there",
         {{"Nowhere", std::nullopt, std::nullopt},
          {"Config", "missing", std::nullopt},
          {"Config", "colorOff", "255"},
          {"Config", "txtOff0", "1"}},
         kDrawing},
        {"unusual names that still read back as written",
         {{"a[b", "k", "1"}, {"A[B", "k", "2"}, {"a", "x;y", "3"}, {"a", "x]", "4"}},
         "Tactiform drawing\r\n\r\n"
         "[Config]\r\ncolorOff=255\r\ntxtOff0=1\r\nNotes1=first\r\n; kept\r\n"
         "[Frame1]\r\nframe=1\r\noff0=10,20\r\nangleOff0=90\r\nLine0=1,0,0,1,2,\r\n"
         "[frame1]\r\nframe=9\r\n"
         "[Frame2]\nframe=2\nnoequals\nBall0=1,2,\r\n"
         "[a[b]\r\nk=2\r\n"
         "[a]\r\nx;y=3\r\nx]=4\r\n"},
    };
    for (const MixedCase& c : cases) {
        SCOPED_TRACE(c.name);
        expectSameBytes(kDrawing, c.ops, c.fromDrawing);
        expectSameBytes("", c.ops);
    }
}

TEST(ProfileBatchTest, RandomOperationsGiveTheOneByOneBytes) {
    const std::vector<std::string> sections = {"A", "a", "B", "Frame1", "frame1", "C"};
    const std::vector<std::string> keys = {"k", "K", "j", "Off0", "off0", "x y"};
    const std::string start = "banner\r\n\r\n[A]\r\nk=1\r\n\r\n;c\r\nK=dup\r\nnokey\r\n[B]\r\n"
                              "\n\r\n[a]\r\nj=2\r\n\r\n  \r\n[Frame1]\nOff0=1,2\n\n; end\r\r";
    std::mt19937 random(20240611);
    for (int round = 0; round < 25; ++round) {
        std::vector<Op> ops;
        const int count = 1 + static_cast<int>(random() % 25);
        for (int i = 0; i < count; ++i) {
            Op op;
            op.section = sections[random() % sections.size()];
            const unsigned kind = random() % 10;
            if (kind == 0) {
                op.key = std::nullopt;
            } else {
                op.key = keys[random() % keys.size()];
                if (kind > 3) {
                    op.value = std::to_string(random() % 100);
                }
            }
            ops.push_back(op);
        }
        SCOPED_TRACE("round " + std::to_string(round));
        expectSameBytes(start, ops);
    }
}

TEST(ProfileBatchTest, AppliedBatchIsEmptiedAndReadsSeeIt) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("b.rzf").toStdString();
    tf::ProfileBatch batch(file);
    EXPECT_TRUE(batch.empty());
    EXPECT_TRUE(batch.apply().ok);
    EXPECT_FALSE(tf::test::readBytes(file).has_value());
    batch.write("Frame1", "frame", "1");
    batch.write("Config", "txtTitle", "Title");
    EXPECT_FALSE(batch.empty());
    ASSERT_TRUE(batch.apply().ok);
    EXPECT_TRUE(batch.empty());
    EXPECT_EQ(tf::test::readBytes(file), "[Frame1]\r\nframe=1\r\n[Config]\r\ntxtTitle=Title\r\n");
    EXPECT_EQ(tf::test::readValue(file, "config", "txttitle"), "Title");
}

TEST(ProfileBatchTest, AnUnwritableNameFailsTheWholeBatch) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("b.rzf").toStdString();
    tf::test::writeBytes(file, "[s]\r\nk=1\r\n");
    // Each name that the reader would not find again fails the batch.
    for (const auto& [section, key] : std::vector<std::pair<std::string, std::string>>{
             {"s", " "}, {"s", "x=y"}, {"a]b", "k"}, {"s", "k\t"}, {"s\t", "k"}}) {
        tf::ProfileBatch batch(file);
        batch.write("s", "k", "2");
        batch.write(section, key, "3");
        const tf::ProfileResult result = batch.apply();
        EXPECT_FALSE(result.ok) << section << "/" << key;
        EXPECT_FALSE(result.error.empty());
        EXPECT_FALSE(batch.empty());
        EXPECT_EQ(tf::test::readBytes(file), "[s]\r\nk=1\r\n");
    }
}

} // namespace
