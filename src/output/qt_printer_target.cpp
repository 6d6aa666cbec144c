#include "output/qt_printer_target.h"

#include <QPageLayout>
#include <QPrinter>

namespace tf {

QtPrinterTarget::QtPrinterTarget(QPrinter& printer, bool copiesInOneDocument)
    : m_printer(printer), m_measure(printer), m_copiesInOneDocument(copiesInOneDocument) {}

QtPrinterTarget::~QtPrinterTarget() {
    finish();
}

void QtPrinterTarget::setFont(const PageFont& font) {
    m_measure.setFont(font);
    if (m_painter.isActive()) {
        m_painter.setFont(m_measure.qfont());
    }
}

double QtPrinterTarget::textWidth(const QString& text) const {
    return m_measure.textWidth(text);
}

double QtPrinterTarget::textHeight(const QString& text) const {
    return m_measure.textHeight(text);
}

double QtPrinterTarget::pageWidth() const {
    return m_printer.pageLayout().paintRect(QPageLayout::Point).width();
}

double QtPrinterTarget::pageHeight() const {
    return m_printer.pageLayout().paintRect(QPageLayout::Point).height();
}

void QtPrinterTarget::beginOutput() {
    if (!m_painter.isActive()) {
        if (!m_painter.begin(&m_printer)) {
            throw PrintError("the printer cannot print");
        }
        ++m_documents;
        m_pendingPage = false;
        m_painter.setFont(m_measure.qfont());
        m_painter.setPen(Qt::black);
    }
    if (m_pendingPage) {
        m_pendingPage = false;
        if (!m_printer.newPage()) {
            throw PrintError("the printer cannot start a page");
        }
    }
}

void QtPrinterTarget::printText(double x, double y, const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    beginOutput();
    const double ppx = m_measure.pixelsPerPointX();
    const double ppy = m_measure.pixelsPerPoint();
    // The top-left corner is at (x, y): the baseline lies one ascent below.
    const QFontMetricsF metrics(m_measure.qfont(), &m_printer);
    m_painter.drawText(QPointF(x * ppx, y * ppy + metrics.ascent()), text);
}

void QtPrinterTarget::paintPicture(const QImage& picture, double x, double y, double w, double h) {
    if (picture.isNull() || w <= 0 || h <= 0) {
        return;
    }
    beginOutput();
    const double ppx = m_measure.pixelsPerPointX();
    const double ppy = m_measure.pixelsPerPoint();
    m_painter.drawImage(QRectF(x * ppx, y * ppy, w * ppx, h * ppy), picture);
}

void QtPrinterTarget::newPage() {
    if (m_painter.isActive()) {
        m_pendingPage = true;
    }
}

void QtPrinterTarget::endDocument() {
    if (!m_painter.isActive()) {
        return;
    }
    if (m_copiesInOneDocument) {
        m_pendingPage = true;
        return;
    }
    m_pendingPage = false;
    m_painter.end();
}

void QtPrinterTarget::finish() {
    m_pendingPage = false;
    if (m_painter.isActive()) {
        m_painter.end();
    }
}

void QtPrinterTarget::abortDocument() {
    m_pendingPage = false;
    if (m_painter.isActive()) {
        m_printer.abort();
        m_painter.end();
    }
}

} // namespace tf
