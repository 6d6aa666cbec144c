#include "pictures.h"

#include "court_geometry.h"
#include "icons.h"
#include "image_util.h"
#include "parquet.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace artgen {

namespace {

const QColor kNavy(18, 34, 74);
const QColor kOrange(240, 130, 40);

void arrow(QPainter& p, const QPainterPath& path, QColor colour, bool dashed) {
    QPen pen(colour, 2.2, dashed ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    QPointF tip = path.pointAtPercent(1.0);
    QPointF from = path.pointAtPercent(0.93);
    QPointF d = tip - from;
    QPointF u = d / std::hypot(d.x(), d.y()), n(-u.y(), u.x());
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    QPointF base = tip - u * 8.0;
    p.drawPolygon(QPolygonF{tip + u * 2.0, base + n * 4.5, base - n * 4.5});
}

} // namespace

QImage splashPicture() {
    QImage img(400, 200, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    // Left: a half court on parquet with a play drawn on it.
    const double f = 200.0 / 330.0;
    p.drawImage(0, 0, parquet(220, 200, true, 7, 0x5eed5011u));
    p.setPen(QPen(Qt::white, 1.6));
    paintCourt(p, LaneStyle::WideRectangle, cellMapping(CourtView::HalfBasketTop, f));

    QPainterPath cut;
    cut.moveTo(170, 150);
    cut.cubicTo(150, 110, 120, 70, 112, 52);
    arrow(p, cut, QColor(20, 20, 20), false);
    QPainterPath pass;
    pass.moveTo(62, 130);
    pass.lineTo(100, 66);
    arrow(p, pass, QColor(20, 20, 20), true);
    paintToken(p, QPointF(60, 140), 9.0, QColor(30, 70, 200), Qt::white, QStringLiteral("1"));
    paintToken(p, QPointF(176, 162), 9.0, QColor(30, 70, 200), Qt::white, QStringLiteral("2"));
    paintToken(p, QPointF(110, 118), 9.0, QColor(30, 70, 200), Qt::white, QStringLiteral("5"));
    paintToken(p, QPointF(150, 120), 9.0, QColor(210, 30, 30), Qt::white, QStringLiteral("2"));
    paintToken(p, QPointF(82, 110), 9.0, QColor(210, 30, 30), Qt::white, QStringLiteral("1"));
    paintBall(p, QPointF(70, 132), 4.5);

    // Right: the name on a dark panel.
    QLinearGradient g(220, 0, 400, 200);
    g.setColorAt(0.0, QColor(28, 52, 108));
    g.setColorAt(1.0, kNavy);
    p.fillRect(QRectF(220, 0, 180, 200), g);
    p.fillRect(QRectF(220, 0, 3, 200), kOrange);
    paintBall(p, QPointF(310, 52), 22.0);
    p.setPen(Qt::white);
    p.setFont(sansFont(30, true));
    p.drawText(QRectF(223, 82, 177, 40), Qt::AlignCenter, QStringLiteral("Tactiform"));
    p.setPen(kOrange);
    p.setFont(sansFont(13, true));
    p.drawText(QRectF(223, 122, 177, 20), Qt::AlignCenter, QStringLiteral("BASKETBALL"));
    p.setPen(QColor(200, 212, 236));
    p.setFont(sansFont(11, false));
    p.drawText(QRectF(223, 150, 177, 36), Qt::AlignCenter,
               QStringLiteral("Draw plays. Animate them.\nPrint them for the team."));
    return img;
}

QImage startBackground() {
    // Light and calm: the dialog's frame, options and list stand on it.
    QImage img(313, 208, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient g(0, 0, 0, 208);
    g.setColorAt(0.0, QColor(240, 244, 250));
    g.setColorAt(1.0, QColor(214, 225, 242));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(QColor(188, 204, 230), 1.2));
    ViewMapping m = cellMapping(CourtView::HalfBasketBottom, 0.62);
    m.origin += QPointF(313 - 0.62 * 360, 208 - 0.62 * 330 + 4);
    paintCourt(p, LaneStyle::WideRectangle, m);
    p.setOpacity(0.85);
    paintBall(p, QPointF(288, 26), 13.0);
    return img;
}

} // namespace artgen
