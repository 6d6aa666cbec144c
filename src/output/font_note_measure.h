#pragma once
// Notes measured in a given font, in points: the device of the web export
// before the printer has a font of its own.

#include "output/note_measure.h"

#include <QFont>
#include <QImage>

namespace tf {

class FontNoteMeasure : public NoteMeasure {
public:
    // The face at the given size in points.
    FontNoteMeasure(const QString& face, double points);

    double textWidth(const QString& text) override;
    // Pixels of the canvas (15 twips) in points (20 twips).
    double canvasWidth(int pixels) override;
    std::vector<QString> wrap(double width, const QString& text) override;

private:
    QImage m_device; // 72 dots an inch: one device pixel is one point
    QFont m_font;
};

} // namespace tf
