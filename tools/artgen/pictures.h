#pragma once
// The start-up pictures.

#include <QImage>

namespace artgen {

QImage splashPicture();   // "splash" 400 x 200
QImage startBackground(); // "startBackground" 313 x 208

} // namespace artgen
