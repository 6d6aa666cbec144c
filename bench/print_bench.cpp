// The print-out of a drawing of 100 sequences on a normal court, big
// pictures, on an A4 page: 25 pages.
// Goals: the preview of page 1 with its five zoom copies at most 80 ms; the
// preview of page 25 (every sequence repainted on the way) at most 250 ms;
// printing all 25 pages to a PDF file at most 2 s and the file at most 20 MB.

#include "editor/main_window_model.h"
#include "editor/print_commands.h"
#include "output/print_preview.h"
#include "output/qt_printer_target.h"
#include "platform/scripted_services.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace tf;

constexpr int kSequences = 100;

// Five players a side, a ball and a note in every sequence; the players move
// a little from one sequence to the next.
std::string drawingText() {
    std::string s = "Tactiform drawing\r\n\r\n[Config]\r\ncolorOff=255\r\ncolorDef=16711680\r\n"
                    "colorOffFont=16777215\r\ncolorDefFont=0\r\ncolorLine=0\r\nline=1\r\n"
                    "font=Arial,238,\r\ncourt=1\r\ncourtColor=12632256\r\ncourtTexture=0\r\n"
                    "useTexture=0\r\ntxtTitle=Motion offense\r\n"
                    "txtHead=Five out, every cut\xAEthen the ball reversal\r\n";
    for (int i = 0; i < 5; ++i) {
        s += "txtOff" + std::to_string(i) + "=" + std::to_string(i + 1) + "\r\nskinOff" +
             std::to_string(i) + "=0\r\n";
        s += "txtDef" + std::to_string(i) + "=" + std::string(1, static_cast<char>('A' + i)) +
             "\r\nskinDef" + std::to_string(i) + "=0\r\n";
    }
    for (int k = 1; k <= kSequences; ++k) {
        s += "Notes" + std::to_string(k) + "=Sequence " + std::to_string(k) +
             ": the wing cuts to the basket while the post steps out to the elbow\r\n";
    }
    for (int k = 1; k <= kSequences; ++k) {
        const std::string n = std::to_string(k);
        s += "[Frame" + n + "]\r\nframe=" + n + "\r\n";
        for (int i = 0; i < 5; ++i) {
            const std::string p = std::to_string(i);
            const int x = 30 + 60 * i + (k * 7) % 20;
            s += "off" + p + "=" + std::to_string(x) + "," + std::to_string(80 + (k * 3) % 40) +
                 "\r\nangleoff" + p + "=90\r\nbodyoff" + p + "=0\r\n";
            s += "def" + p + "=" + std::to_string(x + 10) + "," +
                 std::to_string(160 + (k * 5) % 40) + "\r\nangledef" + p + "=90\r\nbodydef" + p +
                 "=0\r\n";
        }
        s += "Ball0=" + std::to_string(100 + k % 50) + ",60,\r\n";
        s += "Triangle0=255," + std::to_string(k % 10) + ",1,\r\n";
    }
    return s;
}

struct Printout {
    QTemporaryDir dir;
    ScriptedServices services;
    std::unique_ptr<MainWindowModel> model;
    std::unique_ptr<PrintCommands> commands;

    Printout() {
        const QString path = dir.filePath("play.rzf");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        const std::string text = drawingText();
        f.write(text.data(), static_cast<qint64>(text.size()));
        f.close();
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

// A page chosen in the preview: the page laid out into the page picture and
// its five zoom copies made.
void previewPage(benchmark::State& state, int page) {
    Printout& p = printout();
    PrintPreview::Source source;
    source.pageCount = [&p] { return p.commands->PageCtn(); };
    source.renderPage = [&p](PictureSurface& target, int n) {
        p.commands->makePrintPreviewPage(target, n);
    };
    source.pageTwips = p.commands->pageSizeTwips();
    PrintPreview preview(source, p.services);
    preview.Form_Load();
    if (preview.pageCount() != 25) {
        state.SkipWithError("not 25 pages");
        return;
    }
    for (auto _ : state) {
        preview.choosePage(page - 1);
        benchmark::DoNotOptimize(preview.zoomPicture(5).image().constBits());
    }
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
    for (auto _ : state) {
        PrintPreview::Source source;
        source.pageCount = [&p] { return p.commands->PageCtn(); };
        source.renderPage = [&p](PictureSurface& target, int n) {
            p.commands->makePrintPreviewPage(target, n);
        };
        source.pageTwips = p.commands->pageSizeTwips();
        PrintPreview preview(source, p.services);
        preview.Form_Load();
        benchmark::DoNotOptimize(preview.zoomPicture(4).image().constBits());
    }
}
BENCHMARK(BM_PreviewOpen)->Unit(benchmark::kMillisecond);

void BM_PrintAllPagesToPdf(benchmark::State& state) {
    Printout& p = printout();
    const QString pdf = p.dir.filePath("out.pdf");
    QPrinter& printer = p.model->printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    for (auto _ : state) {
        QtPrinterTarget target(printer, true);
        p.commands->layout().printPages(target, false, 1, 25);
        target.finish();
    }
    state.counters["MB"] = static_cast<double>(QFileInfo(pdf).size()) / (1024.0 * 1024.0);
    if (const char* keep = std::getenv("TACTIFORM_KEEP_PDF")) {
        QFile::remove(QString::fromLocal8Bit(keep));
        QFile::copy(pdf, QString::fromLocal8Bit(keep));
    }
}
BENCHMARK(BM_PrintAllPagesToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
