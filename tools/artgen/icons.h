#pragma once
// Small pictures: the ball, the token ring, the toolbox icon strip, the body
// chooser buttons, the players page's style icons and the logo.

#include <QImage>

namespace artgen {

QImage ballPicture();             // "pBall" 26 x 26
QImage ringMask();                // "pKrugMask" 26 x 26
QImage toolboxStrip();            // "pToolBox1" 20 x 440
QImage bodyToolButton(int n);     // "bodyTool<n>" 20 x 20, body type n - 1
QImage bodyStyleIcon(int option); // "optBodyType<option>" 26 x 26
QImage logo();                    // "imgLogoExport" 173 x 53

// A ball of the given radius drawn smoothly around a centre (used by the
// ball picture, the icons and the pictures).
void paintBall(QPainter& painter, QPointF centre, double radius);

// A player token as the canvas shows it, smoothly, for pictures.
void paintToken(QPainter& painter, QPointF centre, double radius, QColor fill, QColor text,
                const QString& label);

} // namespace artgen
