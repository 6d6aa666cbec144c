#include "gx/label_text.h"

#include "platform/codepage.h"
#include "platform/text_ink.h"

#include <QFontMetricsF>
#include <QHash>

#include <cmath>
#include <mutex>

namespace tf::gx {

QString decodeLabel(const char* bytes, int charset) {
    return QString::fromStdString(fromCodePage(bytes, charset));
}

QFont labelFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    // 8 points at 96 dots an inch.
    font.setPixelSize(11);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void drawCentredLabel(QImage& target, const QString& label, QPointF centre, QRgb colour,
                      bool remember) {
    if (label.isEmpty()) {
        return;
    }
    const auto place = [&](const QRectF& box) {
        return QPointF(std::round(centre.x() - (box.left() + box.width() / 2.0)),
                       std::round(centre.y() - (box.top() + box.height() / 2.0)));
    };
    if (!remember) {
        const QFont font = labelFont();
        detail::TextInk().print(target, font, font.key(), label,
                                place(QFontMetricsF(font).tightBoundingRect(label)), colour, false);
        return;
    }
    // A drawing has a few dozen labels: their ink boxes and pixels are worked
    // out once each. Kept for the life of the process: a font must not outlive
    // the application object, as a static one would at exit.
    struct Labels {
        std::mutex mutex;
        QFont font = labelFont();
        QString fontKey = font.key();
        QHash<QString, QRectF> inkBoxes;
        detail::TextInk ink;
    };
    static Labels* const kept = new Labels;
    Labels& labels = *kept;
    const std::lock_guard lock(labels.mutex);
    constexpr qsizetype kMostLabels = 1024;
    auto box = labels.inkBoxes.constFind(label);
    if (box == labels.inkBoxes.constEnd()) {
        if (labels.inkBoxes.size() >= kMostLabels) {
            labels.inkBoxes.clear();
            labels.ink.clear();
        }
        box = labels.inkBoxes.insert(label, QFontMetricsF(labels.font).tightBoundingRect(label));
    }
    labels.ink.print(target, labels.font, labels.fontKey, label, place(*box), colour);
}

} // namespace tf::gx
