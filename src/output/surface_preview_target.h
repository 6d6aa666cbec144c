#pragma once
// A preview picture (a picture surface) as the target of the print-out's
// layout pass: texts and pictures are drawn on it in points.

#include "output/page_target.h"
#include "platform/picture_surface.h"

namespace tf {

class SurfacePreviewTarget : public PreviewTarget {
public:
    // The surface must outlive this object.
    explicit SurfacePreviewTarget(PictureSurface& surface);

    void setFont(const PageFont& font) override;
    const PageFont& font() const override { return m_font; }
    double textWidth(const QString& text) const override;
    double textHeight(const QString& text) const override;

    void printText(double x, double y, const QString& text) override;
    void paintPicture(const QImage& picture, double x, double y, double w, double h) override;

    void beginPass() override;
    void clearPicture() override;
    void endPass() override;

private:
    PictureSurface& m_surface;
    PageFont m_font;
    ScaleMode m_savedScale = ScaleMode::Pixels;
};

} // namespace tf
