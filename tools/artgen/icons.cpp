#include "icons.h"

#include "figures.h"
#include "image_util.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace artgen {

namespace {

const QColor kFace(240, 240, 240);
const QColor kPressedFace(214, 224, 238);
const QColor kInk(20, 20, 20);
const QColor kSkin(255, 204, 153);
const QColor kBlueShirt(40, 80, 200);

QImage ballCell(int size, QPointF centre, double radius, QColor background) {
    QImage img = filledImage(size, size, background);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    paintBall(p, centre, radius);
    return img;
}

// A raised (released) or sunken (pressed) 20 x 20 button face.
void paintButtonFace(QPainter& p, bool pressed) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(0, 0, 20, 20, pressed ? kPressedFace : kFace);
    QColor light = pressed ? QColor(105, 105, 105) : QColor(255, 255, 255);
    QColor dark = pressed ? QColor(255, 255, 255) : QColor(105, 105, 105);
    p.setPen(light);
    p.drawLine(0, 0, 19, 0);
    p.drawLine(0, 0, 0, 19);
    p.setPen(dark);
    p.drawLine(0, 19, 19, 19);
    p.drawLine(19, 0, 19, 19);
    if (!pressed) {
        p.setPen(QColor(160, 160, 160));
        p.drawLine(1, 18, 18, 18);
        p.drawLine(18, 1, 18, 18);
    }
}

void paintToolIcon(QPainter& p, int tool) {
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QPointF a(4.0, 15.0), b(14.5, 4.5);
    auto head = [&](QPointF tip, QPointF from) {
        p.setBrush(kInk);
        QPointF d = tip - from;
        double len = std::hypot(d.x(), d.y());
        QPointF u = d / len, n(-u.y(), u.x());
        QPointF base = tip - u * 5.0;
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF{tip, base + n * 2.8, base - n * 2.8});
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
    };
    switch (tool) {
    case 0: // plain arrow
        p.drawLine(a, b - QPointF(2.5, -2.5));
        head(b + QPointF(0.8, -0.8), a);
        break;
    case 1: { // dashed arrow
        QPen dashed = pen;
        dashed.setCapStyle(Qt::FlatCap);
        dashed.setDashPattern({2.0, 1.6});
        p.setPen(dashed);
        p.drawLine(a, b - QPointF(2.5, -2.5));
        p.setPen(pen);
        head(b + QPointF(0.8, -0.8), a);
        break;
    }
    case 2: { // wavy arrow
        QPainterPath path;
        QPointF d = (b - a);
        double len = std::hypot(d.x(), d.y()) - 3.0;
        QPointF u = d / std::hypot(d.x(), d.y()), n(-u.y(), u.x());
        path.moveTo(a);
        for (int i = 1; i <= 40; ++i) {
            double t = len * i / 40.0;
            path.lineTo(a + u * t + n * (1.8 * std::sin(t * 1.15)));
        }
        p.drawPath(path);
        head(b + QPointF(0.8, -0.8), a);
        break;
    }
    case 3: // line with an end bar
        p.drawLine(a, b);
        p.setPen(QPen(kInk, 2.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(b + QPointF(-3.5, -3.5), b + QPointF(3.5, 3.5));
        break;
    case 4: { // double line
        QPointF off(1.4, 1.4);
        p.drawLine(a - off, b - off - QPointF(1.5, -1.5));
        p.drawLine(a + off, b + off - QPointF(1.5, -1.5));
        head(b + QPointF(1.5, -1.5) + QPointF(0.5, 0.5), a);
        break;
    }
    case 5: // ball
        paintBall(p, QPointF(10.0, 10.0), 6.0);
        break;
    case 6: // triangle marker
        p.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        p.drawPolygon(QPolygonF{QPointF(4.0, 15.0), QPointF(16.0, 15.0), QPointF(10.0, 4.5)});
        break;
    case 7: { // text
        QFont f = sansFont(15, true);
        p.setFont(f);
        p.setPen(kInk);
        p.drawText(QRectF(0, 0, 20, 20), Qt::AlignCenter, QStringLiteral("A"));
        break;
    }
    case 8: // shadow
        p.setPen(QPen(QColor(90, 90, 90), 1.0));
        p.setBrush(QColor(150, 150, 150));
        p.drawEllipse(QRectF(3.0, 6.0, 14.0, 8.5));
        break;
    case 9: { // eraser
        p.save();
        p.translate(10.0, 10.0);
        p.rotate(-40.0);
        p.setPen(QPen(kInk, 1.0));
        p.setBrush(QColor(238, 128, 150));
        p.drawRoundedRect(QRectF(-7.0, -3.5, 9.0, 7.0), 1.2, 1.2);
        p.setBrush(QColor(250, 250, 250));
        p.drawRoundedRect(QRectF(2.0, -3.5, 5.0, 7.0), 1.2, 1.2);
        p.restore();
        break;
    }
    default: { // colour for new lines and triangles
        const QColor colours[4] = {QColor(220, 40, 40), QColor(40, 160, 60), QColor(40, 80, 210),
                                   QColor(240, 200, 30)};
        p.setPen(QPen(kInk, 0.8));
        for (int i = 0; i < 4; ++i) {
            p.setBrush(colours[i]);
            p.drawRect(QRectF(3.5 + (i % 2) * 6.5, 3.5 + (i / 2) * 6.5, 6.0, 6.0));
        }
        break;
    }
    }
}

} // namespace

void paintBall(QPainter& p, QPointF c, double r) {
    p.save();
    QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.4), r * 1.35);
    g.setColorAt(0.0, QColor(255, 176, 92));
    g.setColorAt(0.55, QColor(232, 114, 30));
    g.setColorAt(1.0, QColor(170, 70, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    QPen seam(QColor(40, 20, 10), std::max(0.7, r / 7.0));
    p.setPen(seam);
    p.setBrush(Qt::NoBrush);
    p.setClipRegion(
        QRegion(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r).toAlignedRect(), QRegion::Ellipse));
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    p.drawEllipse(QPointF(c.x() - 1.35 * r, c.y()), r * 0.95, r * 0.95);
    p.drawEllipse(QPointF(c.x() + 1.35 * r, c.y()), r * 0.95, r * 0.95);
    p.restore();
}

void paintToken(QPainter& p, QPointF c, double r, QColor fill, QColor text, const QString& label) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(10, 10, 10), r * 0.2));
    p.setBrush(fill);
    p.drawEllipse(c, r, r);
    QFont f = sansFont(static_cast<int>(std::lround(r * 1.15)), true);
    p.setFont(f);
    p.setPen(text);
    p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, label);
    p.restore();
}

QImage ballPicture() {
    // The ball painter ANDs a mask onto the canvas (an aliased black disc of
    // radius 7 around (13, 13), drawn with a one-pixel pen: pixels 6 to 20 each
    // way, around pixel 13's centre), then ORs this picture over it. The ball
    // fills exactly that disc's pixels around the same centre, so its dark,
    // anti-aliased edge is the same all round; every pixel outside the disc is
    // black and leaves the canvas as it was.
    QImage mask = filledImage(26, 26, Qt::white);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QBrush(Qt::black), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(13.0, 13.0), 7.0, 7.0);
    }
    QImage img = ballCell(26, QPointF(13.5, 13.5), 7.5, Qt::black);
    for (int y = 0; y < 26; ++y) {
        for (int x = 0; x < 26; ++x) {
            if ((mask.pixel(x, y) & 0xffffff) != 0) {
                img.setPixel(x, y, qRgb(0, 0, 0));
            }
        }
    }
    return img;
}

QImage ringMask() {
    // Black from just inside the token's disc (radius 9 around pixel 13, 13)
    // out to about 10.6: the disc's edge and a thin dark rim around it.
    QImage img = filledImage(26, 26, Qt::white);
    for (int y = 0; y < 26; ++y) {
        for (int x = 0; x < 26; ++x) {
            int d2 = (x - 13) * (x - 13) + (y - 13) * (y - 13);
            if (d2 >= 74 && d2 <= 112) {
                img.setPixel(x, y, qRgb(0, 0, 0));
            }
        }
    }
    return img;
}

QImage toolboxStrip() {
    QImage strip = filledImage(20, 440, kFace);
    for (int tool = 0; tool < 11; ++tool) {
        for (int pressed = 0; pressed < 2; ++pressed) {
            QImage cell = filledImage(20, 20, kFace);
            QPainter p(&cell);
            paintButtonFace(p, pressed == 1);
            if (pressed) {
                p.translate(1, 1);
            }
            paintToolIcon(p, tool);
            p.end();
            QPainter s(&strip);
            s.drawImage(0, 40 * tool + 20 * pressed, cell);
        }
    }
    return strip;
}

QImage bodyToolButton(int n) {
    return colourFigure(n - 1, 90.0, 20, 0.4, kSkin, kBlueShirt, kFace);
}

QImage bodyStyleIcon(int option) {
    if (option == 1) {
        return colourFigure(0, 90.0, 26, 0.52, kSkin, kBlueShirt, kFace);
    }
    QImage img = filledImage(26, 26, kFace);
    QPainter p(&img);
    paintToken(p, QPointF(13.0, 13.0), 9.5, kBlueShirt, Qt::white, QStringLiteral("1"));
    return img;
}

QImage logo() {
    QImage img = filledImage(173, 53, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    paintBall(p, QPointF(26.5, 26.5), 20.0);
    p.setPen(QColor(22, 44, 96));
    p.setFont(sansFont(25, true));
    p.drawText(QRectF(52, 5, 121, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Tactiform"));
    p.setPen(QColor(200, 96, 20));
    p.setFont(sansFont(11, true));
    p.drawText(QRectF(53, 33, 120, 15), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("BASKETBALL"));
    return img;
}

} // namespace artgen
