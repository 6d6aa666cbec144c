#include "parquet.h"

#include "image_util.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {

namespace {

struct Board {
    int start = 0;   // along the strip
    double tint = 0; // brightness offset of the whole board
    double hue = 0;  // shift towards red or yellow
    double grainPhase = 0;
    double grainFreq = 0;
};

int clampByte(double v) {
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

} // namespace

QImage parquet(int width, int height, bool vertical, int boardWidth, std::uint64_t seed) {
    Random rnd(seed);
    const int across = vertical ? width : height;
    const int along = vertical ? height : width;
    const int strips = (across + boardWidth - 1) / boardWidth;

    // Boards of each strip, staggered so that the joints do not line up.
    std::vector<std::vector<Board>> boards(static_cast<std::size_t>(strips));
    for (auto& strip : boards) {
        int pos = -rnd.range(0, along / 2);
        while (pos < along) {
            Board b;
            b.start = pos;
            b.tint = (rnd.unit() - 0.5) * 14.0;
            b.hue = (rnd.unit() - 0.5) * 8.0;
            b.grainPhase = rnd.unit() * 6.283;
            b.grainFreq = 0.6 + rnd.unit() * 0.9;
            strip.push_back(b);
            pos += rnd.range(along / 4, along / 2 + boardWidth * 6);
        }
    }
    // Fine per-line noise along the grain.
    std::vector<double> lineNoise(static_cast<std::size_t>(across));
    for (double& n : lineNoise) {
        n = (rnd.unit() - 0.5) * 5.0;
    }

    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < width; ++x) {
            int a = vertical ? x : y; // across the boards
            int l = vertical ? y : x; // along the boards
            int s = a / boardWidth;
            int inStrip = a % boardWidth;
            const auto& strip = boards[static_cast<std::size_t>(s)];
            const Board* board = &strip.front();
            for (const Board& b : strip) {
                if (b.start <= l) {
                    board = &b;
                }
            }
            double grain = std::sin(board->grainPhase + a * board->grainFreq +
                                    std::sin(l * 0.045 + board->grainPhase) * 1.6);
            double base =
                196.0 + board->tint + lineNoise[static_cast<std::size_t>(a)] + grain * 7.0;
            double r = base + 8 + board->hue;
            double g = base * 0.74;
            double bl = base * 0.45 - board->hue * 0.5;
            bool seam = inStrip == boardWidth - 1 || l == board->start;
            if (seam) {
                r *= 0.86;
                g *= 0.83;
                bl *= 0.80;
            }
            line[x] = qRgb(clampByte(r), clampByte(g), clampByte(bl));
        }
    }
    return img;
}

} // namespace artgen
