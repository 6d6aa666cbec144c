#include "image_util.h"

#include <QFont>

namespace artgen {

QImage filledImage(int width, int height, QColor color) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(color);
    return img;
}

QImage toMono(const QImage& source, const std::function<bool(QRgb)>& isWhite) {
    QImage rgb = source.convertToFormat(QImage::Format_RGB32);
    QImage mono(rgb.width(), rgb.height(), QImage::Format_Mono);
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mono.fill(0);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (isWhite(line[x])) {
                mono.setPixel(x, y, 1);
            }
        }
    }
    return mono;
}

bool isLight(QRgb pixel) {
    return qGray(pixel) >= 128;
}

void setAliased(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

QFont sansFont(int pixelSize, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

std::uint64_t Random::next() {
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Random::unit() {
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

int Random::range(int lo, int hi) {
    return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
}

} // namespace artgen
