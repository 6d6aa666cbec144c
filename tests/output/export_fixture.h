#pragma once
// An exporter over a drawing copied into a temporary folder, with a canvas
// that each "render" fills with a colour of its own, and a measuring device
// where every character is one unit wide.

#include "document/drawing_settings.h"
#include "document/element_lists.h"
#include "output/exporter.h"
#include "platform/color.h"
#include "platform/scripted_services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tf::test {

inline std::string readFileBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    return f.readAll().toStdString();
}

inline void writeFileBytes(const QString& path, const std::string& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

inline std::string outputFixture(const char* name) {
    return readFileBytes(QString(TACTIFORM_TEST_DATA) + "/output/" + name);
}

// One unit a character, in any font; the canvas's 40 pixels are 30 units.
class CharDevice : public TextDevice {
public:
    void setFont(const PageFont& f) override {
        m_font = f;
        ++fontsSet;
    }
    const PageFont& font() const override { return m_font; }
    double textWidth(const QString& text) const override {
        ++measured;
        return static_cast<double>(text.size());
    }
    double textHeight(const QString&) const override { return 1; }

    int fontsSet = 0;
    mutable int measured = 0;

private:
    PageFont m_font;
};

class ExportFixture : public ::testing::Test {
protected:
    // Copies the drawing fixture of tests/data/output and reads its settings.
    void openDrawing(const char* name) { useDrawingBytes(outputFixture(name)); }

    void useDrawingBytes(const std::string& bytes) {
        drawingPath = dir.filePath("play.rzf");
        writeFileBytes(drawingPath, bytes);
        state.drawingFile = QFile::encodeName(drawingPath).toStdString();
        PlayerList off{PlayerRecord{}};
        PlayerList def{PlayerRecord{}};
        loadConfig(state, off, def);
        state.fontCharset = readFontSetting(state.drawingFile).charset;
    }

    int countFrames() const {
        int n = 0;
        const std::string bytes = readFileBytes(drawingPath);
        for (std::size_t at = 0; (at = bytes.find("[Frame", at)) != std::string::npos; ++at) {
            ++n;
        }
        return n;
    }

    Exporter makeExporter() {
        ExportEnvironment env{state, canvas, services, {}, {}, {}, {}};
        env.countSequences = [this] { return countFrames(); };
        env.renderSequence = [this](int n) {
            rendered.push_back(n);
            state.seqCurr = n;
            canvas.setBackColor(sequenceColor(n));
            return canvas.snapshot();
        };
        env.printer = [this]() -> TextDevice& { return measure; };
        env.logo = QImage(173, 53, QImage::Format_RGB32);
        env.logo.fill(QColor(1, 2, 3));
        return Exporter(std::move(env));
    }

    static Rgb sequenceColor(int n) { return static_cast<Rgb>(0x102030 * n); }
    // The colour as a picture file's pixel holds it.
    static unsigned qRgbOf(Rgb color) { return toQColor(color).rgb() & 0xFFFFFF; }

    QString out(const QString& name) const { return dir.filePath("out/" + name); }
    void makeOutFolder() { ASSERT_TRUE(QDir(dir.path()).mkpath("out")); }
    QStringList outFiles() const {
        return QDir(dir.filePath("out")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir dir;
    QString drawingPath;
    DrawingState state;
    PictureSurface canvas{40, 30};
    ScriptedServices services;
    CharDevice measure;
    std::vector<int> rendered;
};

} // namespace tf::test
