#include "output/printer_text.h"

#include <QPrinter>

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(PrinterTextDevice, MeasuresInPointsWhateverTheResolution) {
    QPrinter high(QPrinter::HighResolution);
    QPrinter screen(QPrinter::ScreenResolution);
    PrinterTextDevice a(high);
    PrinterTextDevice b(screen);
    PageFont font;
    font.size = 12;
    a.setFont(font);
    b.setFont(font);
    const QString text = QStringLiteral("Wide receivers");
    EXPECT_NEAR(a.textWidth(text), b.textWidth(text), b.textWidth(text) * 0.05);
    // A 12-point line is somewhat taller than 12 points.
    EXPECT_GT(a.textHeight(text), 12);
    EXPECT_LT(a.textHeight(text), 18);
    EXPECT_EQ(a.textWidth(QString()), 0);

    // Bold and a larger size measure wider; the font is kept as set.
    const double regular = a.textWidth(text);
    font.bold = true;
    a.setFont(font);
    EXPECT_GT(a.textWidth(text), regular);
    font.size = 24;
    a.setFont(font);
    EXPECT_NEAR(a.textWidth(text), 2 * b.textWidth(text), regular * 0.5);
    EXPECT_EQ(a.font(), font);
}

TEST(PrinterTextDevice, MeasuresAtTheResolutionThePrinterHasNow) {
    // The print dialog may choose a printer of another resolution after the
    // device was made.
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(1200);
    PrinterTextDevice device(printer);
    PageFont font;
    font.size = 8;
    device.setFont(font);
    const QString note(60, QLatin1Char('W'));
    const double at1200 = device.textWidth(note);
    const double height1200 = device.textHeight(note);
    printer.setResolution(300);
    EXPECT_NEAR(device.textWidth(note), at1200, at1200 * 0.03);
    EXPECT_NEAR(device.textHeight(note), height1200, height1200 * 0.1);
    EXPECT_DOUBLE_EQ(device.pixelsPerPoint(), 300 / 72.0);
    EXPECT_EQ(device.qfont().pointSizeF(), 8);
}

} // namespace
} // namespace tf
