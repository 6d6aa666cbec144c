// The exports of a drawing of 100 sequences on a normal court, through the
// main window's menu commands (the editor's sequence shown again included).
// Goals: the picture export at most 1.5 s; the web page export, its 100
// pictures and the logo included, at most 2 s.

#include "bench_fixtures.h"
#include "editor/main_window_model.h"
#include "platform/scripted_services.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace tf;

// Every fourth note is too wide for the canvas and is broken into lines.
std::string drawingText() {
    return bench::hundredSequenceDrawing([](int k) -> std::string {
        return k % 4 == 0 ? ": the wing cuts to the basket while the post steps out to the elbow "
                            "and the point guard waits for the ball reversal <here>"
                          : ": cut & screen";
    });
}

struct Editor {
    QTemporaryDir dir;
    ScriptedServices services;
    std::unique_ptr<MainWindowModel> model;

    Editor() {
        const QString path = dir.filePath("play.rzf");
        bench::writeDrawing(path, drawingText());
        QDir(dir.path()).mkpath("pictures");
        QDir(dir.path()).mkpath("web");
        model = std::make_unique<MainWindowModel>(services, UiLanguage{},
                                                  QFile::encodeName(path).toStdString(), false);
        model->Form_Load();
    }
};

Editor& editor() {
    static Editor e;
    return e;
}

void BM_ExportPictures(benchmark::State& state) {
    Editor& e = editor();
    const QString name = e.dir.filePath("pictures/press.bmp");
    for (auto _ : state) {
        e.services.queueFile(name);
        e.model->mnuFileExportPictures_Click();
    }
    if (!QFile::exists(e.dir.filePath("pictures/press100.bmp")) || !e.services.messages().empty()) {
        state.SkipWithError("the pictures were not written");
    }
}
BENCHMARK(BM_ExportPictures)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ExportWebPage(benchmark::State& state) {
    Editor& e = editor();
    const QString name = e.dir.filePath("web/play.html");
    for (auto _ : state) {
        e.services.queueFile(name);
        if (QFile::exists(name)) {
            e.services.queueMessageAnswer(MsgAnswer::Yes); // "File exist.Overwrite ?"
        }
        e.model->mnuFileExportWeb_Click();
    }
    if (!QFile::exists(e.dir.filePath("web/img100.bmp")) || e.services.pendingAnswers() != 0) {
        state.SkipWithError("the page was not written");
    }
}
BENCHMARK(BM_ExportWebPage)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return tf::bench::runBenchmarks<QApplication>(argc, argv);
}
