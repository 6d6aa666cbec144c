// The print-out of a drawing of 100 sequences on a normal court, big
// pictures, on an A4 page: 25 pages.
// Goals: the preview of page 1 with its five zoom copies at most 80 ms; the
// preview of page 25 (every sequence repainted on the way) at most 250 ms;
// printing all 25 pages to a PDF file at most 2 s and the file at most 20 MB.

#include "bench_fixtures.h"
#include "editor/main_window_model.h"
#include "editor/print_commands.h"
#include "output/print_preview.h"
#include "output/qt_printer_target.h"
#include "platform/scripted_services.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace tf;

// The same note in every sequence.
std::string drawingText() {
    return bench::hundredSequenceDrawing([](int) -> std::string {
        return ": the wing cuts to the basket while the post steps out to the elbow";
    });
}

struct Printout {
    QTemporaryDir dir;
    ScriptedServices services;
    std::unique_ptr<MainWindowModel> model;
    std::unique_ptr<PrintCommands> commands;

    Printout() {
        const QString path = dir.filePath("play.rzf");
        bench::writeDrawing(path, drawingText());
        model = std::make_unique<MainWindowModel>(services, UiLanguage{},
                                                  path.toLocal8Bit().toStdString(), false);
        model->Form_Load();
        model->printer().setPageSize(QPageSize(QPageSize::A4));
        commands = std::make_unique<PrintCommands>(*model);
        commands->setSmallPictures(false);
    }
};

Printout& printout() {
    static Printout p;
    return p;
}

// The pages of the print-out as the preview window takes them.
PrintPreview::Source previewSource(Printout& p) {
    PrintPreview::Source source;
    source.pageCount = [&p] { return p.commands->PageCtn(); };
    source.renderPage = [&p](PictureSurface& target, int n) {
        p.commands->makePrintPreviewPage(target, n);
    };
    source.pageTwips = p.commands->pageSizeTwips();
    return source;
}

// Digests of the page picture and its zoom copies 1 to 5.
std::vector<std::size_t> pictureDigests(const PrintPreview& preview) {
    std::vector<std::size_t> digests{bench::pictureDigest(preview.pageSurface().image())};
    for (int i = 1; i <= PrintPreview::kZoomLevels; ++i) {
        digests.push_back(bench::pictureDigest(preview.zoomPicture(i).image()));
    }
    return digests;
}

// The check of a timed preview showing `page`: the preview of that page made
// from a print-out of its own (whose canvas never painted a sequence before)
// holds the same page picture and zoom copies, and the page shows more than
// a blank page.
void checkPreview(benchmark::State& state, int pages, const std::vector<std::size_t>& digests,
                  int page) {
    bench::check(state, pages == 25, "not 25 pages");
    bench::check(state, printout().services.messages().empty(), "the preview reported an error");
    Printout own;
    PrintPreview fresh(previewSource(own), own.services);
    fresh.Form_Load();
    if (page != 1) {
        fresh.choosePage(page - 1);
    }
    const QImage& picture = fresh.pageSurface().image();
    QImage blank(picture.size(), QImage::Format_RGB32);
    blank.fill(picture.pixel(0, 0));
    bench::check(state, !(picture == blank), "the page is blank");
    const std::vector<std::size_t> want = pictureDigests(fresh);
    for (std::size_t i = 0; i < want.size(); ++i) {
        bench::check(state, i < digests.size() && digests[i] == want[i],
                     i == 0
                         ? std::string("the page differs from a fresh print-out's")
                         : "zoom copy " + std::to_string(i) + " differs from a fresh print-out's");
    }
}

// A page chosen in the preview: the page laid out into the page picture and
// its five zoom copies made.
void previewPage(benchmark::State& state, int page) {
    Printout& p = printout();
    PrintPreview preview(previewSource(p), p.services);
    preview.Form_Load();
    if (preview.pageCount() != 25) {
        state.SkipWithError("not 25 pages");
        return;
    }
    for (auto _ : state) {
        preview.choosePage(page - 1);
        benchmark::DoNotOptimize(preview.zoomPicture(5).image().constBits());
    }
    checkPreview(state, preview.pageCount(), pictureDigests(preview), page);
}

void BM_PreviewPage1(benchmark::State& state) {
    previewPage(state, 1);
}
BENCHMARK(BM_PreviewPage1)->Unit(benchmark::kMillisecond);

void BM_PreviewPage25(benchmark::State& state) {
    previewPage(state, 25);
}
BENCHMARK(BM_PreviewPage25)->Unit(benchmark::kMillisecond);

// The preview window's load: page 1 and its copies, as it opens.
void BM_PreviewOpen(benchmark::State& state) {
    Printout& p = printout();
    std::vector<std::size_t> digests;
    int pages = 0;
    for (auto _ : state) {
        PrintPreview preview(previewSource(p), p.services);
        preview.Form_Load();
        benchmark::DoNotOptimize(preview.zoomPicture(4).image().constBits());
        // Kept as digests: a preview kept alive would change how the next
        // iteration's memory is had.
        state.PauseTiming();
        digests = pictureDigests(preview);
        pages = preview.pageCount();
        state.ResumeTiming();
    }
    if (state.iterations() > 0) {
        checkPreview(state, pages, digests, 1);
    }
}
BENCHMARK(BM_PreviewOpen)->Unit(benchmark::kMillisecond);

// The pages of a PDF file: its page objects ("/Type /Page", not "/Pages");
// -1 when it is no finished PDF file.
int pdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("%PDF") || !bytes.trimmed().endsWith("%%EOF")) {
        return -1;
    }
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    int count = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(bytes)); it.hasNext(); it.next()) {
        ++count;
    }
    return count;
}

void BM_PrintAllPagesToPdf(benchmark::State& state) {
    Printout& p = printout();
    const QString pdf = p.dir.filePath("out.pdf");
    QPrinter& printer = p.model->printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    for (auto _ : state) {
        QtPrinterTarget target(printer, true);
        try {
            p.commands->layout().printPages(target, false, 1, 25);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        target.finish();
        if (target.documents() != 1 || printer.printerState() == QPrinter::Error) {
            state.SkipWithError("the document was not finished");
            break;
        }
    }
    const int pages = pdfPageCount(pdf);
    if (pages != 25) {
        state.SkipWithError(("the PDF has " + std::to_string(pages) + " pages, not 25").c_str());
    }
    state.counters["pages"] = pages;
    state.counters["MB"] = static_cast<double>(QFileInfo(pdf).size()) / (1024.0 * 1024.0);
    if (const char* keep = std::getenv("TACTIFORM_KEEP_PDF")) {
        QFile::remove(QString::fromLocal8Bit(keep));
        QFile::copy(pdf, QString::fromLocal8Bit(keep));
    }
}
BENCHMARK(BM_PrintAllPagesToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return tf::bench::runBenchmarks<QApplication>(argc, argv);
}
