#pragma once
// Small helpers shared by the picture makers.

#include <QColor>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <functional>

namespace artgen {

// An opaque 32-bit picture filled with one colour.
QImage filledImage(int width, int height, QColor color);

// A 1-bit picture with the colour table [0] black, [1] white; a pixel is 1
// where isWhite says so for the source pixel.
QImage toMono(const QImage& source, const std::function<bool(QRgb)>& isWhite);

// True for a pixel that is white or light (grey level 128 or more).
bool isLight(QRgb pixel);

// A painter set up for exact pixels: no antialiasing, no smoothing.
void setAliased(QPainter& painter);

// The same bold sans-serif face as the player labels, at a pixel size.
QFont sansFont(int pixelSize, bool bold);

// Deterministic pseudo-random numbers for the textures (splitmix64).
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next();
    // Uniform in [0, 1).
    double unit();
    // Uniform integer in [lo, hi].
    int range(int lo, int hi);

private:
    std::uint64_t m_state;
};

} // namespace artgen
