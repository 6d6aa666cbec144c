/*
 * Tests loadConfig, which fills DrawingState from [Config] and builds the attack and defence
 * player lists from Config labels and Frame1 positions, and readFontSetting, which splits the
 * "font" key into a face and a charset. Each test writes bytes to drawing.rzf in a temporary
 * folder with write(), calls the reader, and compares fields. It also checks the fallbacks used
 * for missing, malformed or out-of-range values.
 */
#include "document/drawing_settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tf {
namespace {

class DrawingSettings : public ::testing::Test {
protected:
    // Truncates and rewrites the same file each time, so cases in a loop reuse one path. It
    // returns the path encoded with QFile::encodeName, as the readers expect.
    std::string write(const QByteArray& content) {
        const QString path = m_dir.filePath(QStringLiteral("drawing.rzf"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        return QFile::encodeName(path).toStdString();
    }

    QTemporaryDir m_dir;
};

// A banner line before [Config] is skipped. Keys such as angleOff0 are matched whatever their
// case. Player 0 gets its position, angle and body from Frame1, and its label and skin from
// txtOff0 and skinOff0.
TEST_F(DrawingSettings, ReadsTheConfigOfANewDrawing) {
    DrawingState s;
    s.drawingFile =
        write("       Tactiform        \r\n"
              "[Config]\r\ncolorOff=16711680\r\ncolorDef=255\r\n"
              "colorOffFont=16777215\r\ncolorDefFont=16777215\r\ncolorLine=0\r\n"
              "line=2\r\nfont=Arial,238,\r\nbodyType=1\r\ntxtOff0=1\r\nskinOff0=10079487\r\n"
              "txtDef0=A\r\ncourt=6\r\ncourtColor=123\r\ncourtTexture=1\r\n"
              "useTexture=1\r\n"
              "[Frame1]\r\nframe=1\r\noff0=10,0\r\nangleOff0=90\r\nbodyOff0=2\r\n"
              "def0=40,0\r\nangleDef0=90\r\nbodyDef0=0\r\n");
    SceneLists scene;
    loadConfig(s, scene.offPlayers, scene.defPlayers);
    EXPECT_EQ(s.bodyType, 1);
    EXPECT_EQ(s.colorOff, 16711680);
    EXPECT_EQ(s.colorDef, 255);
    EXPECT_EQ(s.colorOffFont, 16777215);
    EXPECT_EQ(s.colorDefFont, 16777215);
    EXPECT_EQ(s.colorLine, 0);
    EXPECT_EQ(s.lineWidth, 2);
    EXPECT_EQ(s.court, 6);
    EXPECT_EQ(s.courtColor, 123);
    EXPECT_EQ(s.courtTexture, 1);
    EXPECT_EQ(s.useTexture, 1);
    ASSERT_EQ(scene.offPlayers.size(), 1u);
    EXPECT_EQ(scene.offPlayers[0].x, 10);
    EXPECT_EQ(scene.offPlayers[0].y, 0);
    EXPECT_EQ(scene.offPlayers[0].txt, "1");
    EXPECT_EQ(scene.offPlayers[0].skin, 10079487);
    EXPECT_EQ(scene.offPlayers[0].angle, 90);
    EXPECT_EQ(scene.offPlayers[0].body, 2);
    ASSERT_EQ(scene.defPlayers.size(), 1u);
    EXPECT_EQ(scene.defPlayers[0].txt, "A");
}

// Traced rules: bodyType and courtTexture keep only 0 or 1, and anything else gives 0. A line
// width of 0 or text gives 1, and 99999999999 is capped at 32767. useTexture "1x" reads its
// leading 1, while 3 gives 0.
TEST_F(DrawingSettings, RulesAppliedAfterReading) {
    struct Case {
        const char* config;
        int bodyType;
        int lineWidth;
        int courtTexture;
        int useTexture;
    };
    const Case cases[] = {
        {"", 0, 1, 0, 0},
        {"bodyType=2\r\nline=5\r\ncourtTexture=2\r\nuseTexture=3\r\n", 0, 5, 0, 0},
        {"bodyType=1\r\nline=0\r\ncourtTexture=1\r\nuseTexture=0\r\n", 1, 1, 1, 0},
        {"bodyType=-1\r\nline=abc\r\ncourtTexture=-1\r\nuseTexture=1x\r\n", 0, 1, 0, 1},
        {"bodyType=65537\r\nline=99999999999\r\n", 0, 32767, 0, 0},
    };
    for (const Case& c : cases) {
        DrawingState s;
        s.drawingFile = write(QByteArray("[Config]\r\n") + c.config);
        SceneLists scene;
        loadConfig(s, scene.offPlayers, scene.defPlayers);
        EXPECT_EQ(s.bodyType, c.bodyType) << c.config;
        EXPECT_EQ(s.lineWidth, c.lineWidth) << c.config;
        EXPECT_EQ(s.courtTexture, c.courtTexture) << c.config;
        EXPECT_EQ(s.useTexture, c.useTexture) << c.config;
    }
}

TEST_F(DrawingSettings, MissingOrForeignFileGivesDefaultsAndResetLists) {
    const std::string missing = QFile::encodeName(m_dir.filePath("none.rzf")).toStdString();
    // The length 12 keeps the embedded NUL bytes in the written file.
    const std::string binary = write(QByteArray("\x00\x01\xff[\x00]=\x7f\r\n\xfe\xfe", 12));
    const std::string text = write("just some notes\nnot a drawing = at all\n");
    for (const std::string& path : {missing, binary, text}) {
        DrawingState s;
        s.drawingFile = path;
        SceneLists scene;
        loadConfig(s, scene.offPlayers, scene.defPlayers);
        EXPECT_EQ(s.court, 0);
        EXPECT_EQ(s.lineWidth, 1);
        EXPECT_EQ(s.colorOff, 0);
        EXPECT_FALSE(hasPlayers(scene.offPlayers));
        EXPECT_FALSE(hasPlayers(scene.defPlayers));
    }
}

// off0 has no txtOff0 label, so it is skipped. The list then holds only the labelled off1, at y
// 40.
TEST_F(DrawingSettings, PlayerWithoutLabelIsNotLoaded) {
    DrawingState s;
    s.drawingFile = write("[Config]\r\ntxtOff1=7\r\n[Frame1]\r\nframe=1\r\noff0=10,10\r\n"
                          "off1=10,40\r\n");
    SceneLists scene;
    loadConfig(s, scene.offPlayers, scene.defPlayers);
    ASSERT_EQ(scene.offPlayers.size(), 1u);
    EXPECT_EQ(scene.offPlayers[0].txt, "7");
    EXPECT_EQ(scene.offPlayers[0].y, 40);
}

// The face is taken before the first comma, and the charset between the first and second comma,
// with spaces trimmed. With no comma the face falls back to Arial, and an empty face gives Arial
// too. A charset that is text, not followed by a comma, 999 or -1 gives 238. The starting
// Wingdings and 2 show that both outputs are always overwritten.
TEST_F(DrawingSettings, FontSettingExamples) {
    struct Case {
        const char* value; // nullptr: no key
        const char* face;
        int charset;
    };
    const Case cases[] = {
        {"Arial,238,", "Arial", 238},    {"Courier New,204,", "Courier New", 204},
        {"Tahoma,x,", "Tahoma", 238},    {"Tahoma,161", "Tahoma", 238},
        {"Tahoma", "Arial", 238},        {"", "Arial", 238},
        {nullptr, "Arial", 238},         {"Times New Roman,0,", "Times New Roman", 0},
        {",204,", "Arial", 204},         {"Verdana,999,", "Verdana", 238},
        {"Verdana,-1,", "Verdana", 238}, {"Verdana, 161 ,junk", "Verdana", 161},
    };
    for (const Case& c : cases) {
        QByteArray content = "[Config]\r\ncourt=1\r\n";
        if (c.value) {
            content += QByteArray("font=") + c.value + "\r\n";
        }
        const std::string path = write(content);
        std::string face = "Wingdings";
        int charset = 2;
        readFontSetting(path, face, charset);
        EXPECT_EQ(face, c.face) << (c.value ? c.value : "(none)");
        EXPECT_EQ(charset, c.charset) << (c.value ? c.value : "(none)");
    }
}

// The overload that returns a FontSetting gives Arial and 238 when the file does not exist.
TEST_F(DrawingSettings, FontSettingOfAMissingFile) {
    const FontSetting f = readFontSetting("/nonexistent/folder/x.rzf");
    EXPECT_EQ(f.face, "Arial");
    EXPECT_EQ(f.charset, 238);
}

TEST_F(DrawingSettings, FontFaceInTheDrawingsCodePage) {
    // "Arial CE" spelled with a Central European letter (0xE8 is c-caron in
    // windows-1250) reads back as UTF-8.
    const std::string path = write("[Config]\r\nfont=\xe8"
                                   "Font,238,\r\n");
    EXPECT_EQ(readFontSetting(path).face, "\xc4\x8d"
                                          "Font");
}

} // namespace
} // namespace tf
