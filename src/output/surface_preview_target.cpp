#include "output/surface_preview_target.h"

namespace tf {

SurfacePreviewTarget::SurfacePreviewTarget(PictureSurface& surface) : m_surface(surface) {
    const SurfaceFont& f = surface.font();
    m_font.face = f.name;
    m_font.charset = f.charset;
    m_font.size = f.size;
    m_font.bold = f.bold;
}

void SurfacePreviewTarget::setFont(const PageFont& font) {
    m_font = font;
    SurfaceFont f;
    f.name = font.face;
    f.size = font.size;
    f.bold = font.bold;
    f.charset = font.charset;
    m_surface.setFont(f);
}

double SurfacePreviewTarget::textWidth(const QString& text) const {
    return m_surface.textWidth(text);
}

double SurfacePreviewTarget::textHeight(const QString& text) const {
    return m_surface.textHeight(text.isEmpty() ? QStringLiteral("Ag") : text);
}

void SurfacePreviewTarget::printText(double x, double y, const QString& text) {
    m_surface.setCurrentX(x);
    m_surface.setCurrentY(y);
    m_surface.print(text);
}

void SurfacePreviewTarget::paintPicture(const QImage& picture, double x, double y, double w,
                                        double h) {
    m_surface.paintPicture(picture, x, y, w, h);
}

void SurfacePreviewTarget::beginPass() {
    m_savedScale = m_surface.scaleMode();
    m_surface.setScaleMode(ScaleMode::Points);
    m_surface.clear();
}

void SurfacePreviewTarget::clearPicture() {
    m_surface.clear();
}

void SurfacePreviewTarget::endPass() {
    m_surface.setScaleMode(m_savedScale);
}

} // namespace tf
