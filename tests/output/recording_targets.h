#pragma once
// Test targets of the print-out's layout pass: they record what is output
// where, in which font, on which page of which document. Texts measure
// `widthPerPoint` x size per character and 1.25 x size high.

#include "output/page_target.h"

#include <QImage>
#include <QString>

#include <vector>

namespace tf::test {

struct Output {
    enum Kind { Text, Picture } kind;
    double x, y, w, h;
    QString text;
    PageFont font;
    int document; // from 1
    int page;     // within its document, from 1
    QImage picture;
};

class MeasuringFont {
public:
    explicit MeasuringFont(double widthPerPoint) : m_widthPerPoint(widthPerPoint) {}
    void set(const PageFont& f) { m_font = f; }
    const PageFont& get() const { return m_font; }
    double width(const QString& text) const {
        return text.size() * m_font.size * m_widthPerPoint * (m_font.bold ? 1.5 : 1.0);
    }
    double height() const { return m_font.size * 1.25; }

private:
    double m_widthPerPoint;
    PageFont m_font;
};

class RecordingPrinter : public PrinterTarget {
public:
    explicit RecordingPrinter(double w = 575, double h = 822, double widthPerPoint = 0.5)
        : m_w(w), m_h(h), m_measure(widthPerPoint) {}

    void setFont(const PageFont& f) override { m_measure.set(f); }
    const PageFont& font() const override { return m_measure.get(); }
    double textWidth(const QString& t) const override {
        ++measures;
        return m_measure.width(t);
    }
    double textHeight(const QString&) const override { return m_measure.height(); }
    void printText(double x, double y, const QString& t) override {
        begin();
        outputs.push_back({Output::Text, x, y, 0, 0, t, font(), documents, page, {}});
    }
    void paintPicture(const QImage& p, double x, double y, double w, double h) override {
        begin();
        outputs.push_back({Output::Picture, x, y, w, h, {}, font(), documents, page, p});
    }
    double pageWidth() const override { return m_w; }
    double pageHeight() const override { return m_h; }
    void newPage() override {
        if (open) {
            pending = true;
        }
    }
    void endDocument() override {
        open = false;
        pending = false;
    }
    void finish() override {
        open = false;
        pending = false;
        ++finished;
    }
    void abortDocument() override {
        open = false;
        ++aborted;
    }

    std::vector<Output> outputs;
    int documents = 0;
    int page = 0;
    bool open = false;
    bool pending = false;
    int aborted = 0;
    int finished = 0;
    mutable int measures = 0;

    std::vector<Output> texts() const {
        std::vector<Output> r;
        for (const Output& o : outputs) {
            if (o.kind == Output::Text) {
                r.push_back(o);
            }
        }
        return r;
    }
    std::vector<Output> pictures() const {
        std::vector<Output> r;
        for (const Output& o : outputs) {
            if (o.kind == Output::Picture) {
                r.push_back(o);
            }
        }
        return r;
    }

private:
    void begin() {
        if (!open) {
            open = true;
            ++documents;
            page = 1;
        } else if (pending) {
            pending = false;
            ++page;
        }
    }
    double m_w;
    double m_h;
    MeasuringFont m_measure;
};

class RecordingPreview : public PreviewTarget {
public:
    explicit RecordingPreview(double widthPerPoint = 0.5) : m_measure(widthPerPoint) {}

    void setFont(const PageFont& f) override { m_measure.set(f); }
    const PageFont& font() const override { return m_measure.get(); }
    double textWidth(const QString& t) const override { return m_measure.width(t); }
    double textHeight(const QString&) const override { return m_measure.height(); }
    void printText(double x, double y, const QString& t) override {
        shown.push_back({Output::Text, x, y, 0, 0, t, font(), 1, 1, {}});
    }
    void paintPicture(const QImage& p, double x, double y, double w, double h) override {
        shown.push_back({Output::Picture, x, y, w, h, {}, font(), 1, 1, p});
    }
    void beginPass() override {
        inPass = true;
        shown.clear();
        ++passes;
    }
    void clearPicture() override {
        shown.clear();
        ++clears;
    }
    void endPass() override { inPass = false; }

    std::vector<Output> shown; // what the picture holds since it was last cleared
    bool inPass = false;
    int passes = 0;
    int clears = 0;

private:
    MeasuringFont m_measure;
};

} // namespace tf::test
