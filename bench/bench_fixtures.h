// Fixtures the benchmarks share: the busy sequence of the storage and eraser
// benchmarks, the text of a 100-sequence drawing for the print and export
// benchmarks, the checks of what a benchmark timed, and the benchmark
// programs' main function.

#pragma once

#include "document/element_lists.h"
#include "platform/picture_surface.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

namespace tf::bench {

// A long path of 900 points, moved a little with the sequence.
inline CurvePath busyPath(std::uint8_t owner, int seq) {
    const float shift = static_cast<float>(seq % 7);
    CurvePath p{owner, {}};
    for (int k = 0; k < 900; ++k) {
        const float t = static_cast<float>(k);
        p.pts.push_back(Point{100 + t * 0.3f + shift, 400 - t * 0.25f});
    }
    return p;
}

// A busy sequence without balls or triangles: 12 + 12 players, 900-point paths
// for 6 players, 50 lines, 20 texts and 10 shadows; the players move a little
// from one sequence to the next.
inline SceneLists busySequence(int seq) {
    SceneLists s;
    const float shift = static_cast<float>(seq % 7);
    for (int i = 0; i < 12; ++i) {
        const float k = static_cast<float>(i);
        appendPlayer(s.offPlayers, PlayerRecord{10 + k * 20 + shift, 30 + k * 27, "1", 0, 90, 0});
        appendPlayer(s.defPlayers, PlayerRecord{300 - k * 20, 30 + k * 27 + shift, "2", 1, 0, 0});
    }
    for (std::uint8_t owner = 0; owner < 6; ++owner) {
        appendCurve(s.offCurves, busyPath(owner, seq));
    }
    for (int i = 0; i < 50; ++i) {
        const float k = static_cast<float>(i);
        appendLine(s.lines, LineRecord{static_cast<std::uint8_t>(i % 5),
                                       255,
                                       i % 2 == 0,
                                       {{10 + k, 20}, {40 + k, 60}, {80, 90 + k}, {120, 30}}});
    }
    for (int i = 0; i < 20; ++i) {
        const float k = static_cast<float>(i);
        appendText(s.texts, TextRecord{"Screen and roll", 20 + k * 10, 40 + k * 12, "Arial", 12, 0,
                                       i % 2 == 0});
    }
    for (int i = 0; i < 10; ++i) {
        const float k = static_cast<float>(i);
        appendShadow(s.shadows, ShadowRecord{50 + k * 20, 60,
                                             static_cast<std::int16_t>(90 + i * 20), 100, 8421504});
    }
    return s;
}

constexpr int kDrawingSequences = 100;

// The text of a drawing of 100 sequences on a normal court: five players a
// side, a ball and a triangle in every sequence, the players moving a little
// from one sequence to the next. noteOf(k) is the note of sequence k after
// its "Sequence k".
inline std::string hundredSequenceDrawing(const std::function<std::string(int)>& noteOf) {
    std::string s = "Tactiform drawing\r\n\r\n[Config]\r\ncolorOff=255\r\ncolorDef=16711680\r\n"
                    "colorOffFont=16777215\r\ncolorDefFont=0\r\ncolorLine=0\r\nline=1\r\n"
                    "font=Arial,238,\r\ncourt=1\r\ncourtColor=12632256\r\ncourtTexture=0\r\n"
                    "useTexture=0\r\ntxtTitle=Motion offense\r\n"
                    "txtHead=Five out, every cut\xAEthen the ball reversal\r\n";
    for (int i = 0; i < 5; ++i) {
        const std::string p = std::to_string(i);
        s += "txtOff" + p + "=" + std::to_string(i + 1) + "\r\nskinOff" + p + "=0\r\n";
        s += "txtDef" + p + "=" + std::string(1, static_cast<char>('A' + i)) + "\r\nskinDef" + p +
             "=0\r\n";
    }
    for (int k = 1; k <= kDrawingSequences; ++k) {
        s += "Notes" + std::to_string(k) + "=Sequence " + std::to_string(k) + noteOf(k) + "\r\n";
    }
    for (int k = 1; k <= kDrawingSequences; ++k) {
        const std::string n = std::to_string(k);
        s += "[Frame" + n + "]\r\nframe=" + n + "\r\n";
        for (int i = 0; i < 5; ++i) {
            const std::string p = std::to_string(i);
            const int x = 30 + 60 * i + (k * 7) % 20;
            s += "off" + p + "=" + std::to_string(x) + "," + std::to_string(80 + (k * 3) % 40) +
                 "\r\nangleoff" + p + "=90\r\nbodyoff" + p + "=0\r\n";
            s += "def" + p + "=" + std::to_string(x + 10) + "," +
                 std::to_string(160 + (k * 5) % 40) + "\r\nangledef" + p + "=90\r\nbodydef" + p +
                 "=0\r\n";
        }
        s += "Ball0=" + std::to_string(100 + k % 50) + ",60,\r\n";
        s += "Triangle0=255," + std::to_string(k % 10) + ",1,\r\n";
    }
    return s;
}

// Writes a drawing's text to a file as it stands.
inline void writeDrawing(const QString& path, const std::string& text) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text.data(), static_cast<qint64>(text.size()));
}

// A benchmark's check of the work it timed: unless `ok`, the benchmark
// reports `what` as its error instead of a figure (the first error stands).
// Returns `ok`.
inline bool check(benchmark::State& state, bool ok, const std::string& what) {
    if (!ok && !state.error_occurred()) {
        state.SkipWithError(what.c_str());
    }
    return ok;
}

// Where two pictures differ: "" when they hold the same pixels, otherwise
// their sizes or the first pixel that differs with both colours.
inline std::string pictureDifference(const QImage& got, const QImage& want) {
    if (got.size() != want.size()) {
        return "the picture is " + std::to_string(got.width()) + " x " +
               std::to_string(got.height()) + ", not " + std::to_string(want.width()) + " x " +
               std::to_string(want.height());
    }
    for (int y = 0; y < got.height(); ++y) {
        for (int x = 0; x < got.width(); ++x) {
            const QRgb a = got.pixel(x, y) | 0xFF000000u;
            const QRgb b = want.pixel(x, y) | 0xFF000000u;
            if (a != b) {
                char text[96];
                std::snprintf(text, sizeof text, "pixel (%d, %d) is #%06X, not #%06X", x, y,
                              a & 0xFFFFFFu, b & 0xFFFFFFu);
                return text;
            }
        }
    }
    return {};
}

// Checks that the timed work left the picture `want`, made by the same work
// without the shortcut being timed (nothing remembered, a plain loop).
inline bool checkPicture(benchmark::State& state, const QImage& got, const QImage& want,
                         const std::string& what) {
    const std::string difference = pictureDifference(got, want);
    return check(state, difference.empty(), what + ": " + difference);
}

// A surface on which shapes are drawn directly: one too large for the
// remembered strokes and groups, whose top-left corner serves as the
// reference picture of a smaller surface (see `corner`).
inline PictureSurface surfaceWithoutMemory(Rgb back = kWhite) {
    const int side =
        static_cast<int>(std::sqrt(static_cast<double>(detail::StrokeCache::kMostImagePixels))) + 1;
    return PictureSurface(side, side, back);
}

inline QImage corner(const PictureSurface& surface, int width, int height) {
    return surface.image().copy(0, 0, width, height);
}

// A digest of a picture's pixels, for a timed result too large to keep: a
// result kept alive changes how the next iteration's memory is had.
inline std::size_t pictureDigest(const QImage& image) {
    std::size_t digest = std::hash<int>()(image.width() * 65536 + image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const char*>(image.constScanLine(y));
        digest = digest * 31 + std::hash<std::string_view>()(std::string_view(
                                   row, static_cast<std::size_t>(image.width()) * 4));
    }
    return digest;
}

// A file's bytes; "" when it cannot be read.
inline std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The main function of a benchmark program: the application object App
// (QCoreApplication, QGuiApplication or QApplication) on the offscreen
// platform unless another is asked for, then the benchmarks; an argument
// the benchmark library does not know ends the program with status 1.
template <typename App> int runBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace tf::bench
