#pragma once
// How a picture surface's drawing state becomes a QPainter set-up. Shared by
// the surface's own drawing methods and the device-context shapes.

#include "platform/picture_surface.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

namespace tf::detail {

// Aliased everywhere, so that a pixel is either painted or not.
void setAliased(QPainter& painter);

// The current pen (width, style) in the given colour; Qt::NoPen when the style
// is Invisible.
QPen surfacePen(const PictureSurface& surface, Rgb color);

// The fill colour when the fill style is solid, otherwise no brush.
QBrush surfaceBrush(const PictureSurface& surface);

} // namespace tf::detail
