// The exports of a drawing of 100 sequences on a normal court, through the
// main window's menu commands (the editor's sequence shown again included).
// Goals: the picture export at most 1.5 s; the web page export, its 100
// pictures and the logo included, at most 2 s.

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

constexpr int kSequences = 100;

// Five players a side, a ball, a triangle and a note in every sequence; every
// fourth note is too wide for the canvas and is broken into lines.
std::string drawingText() {
    std::string s = "Tactiform drawing\r\n\r\n[Config]\r\ncolorOff=255\r\ncolorDef=16711680\r\n"
                    "colorOffFont=16777215\r\ncolorDefFont=0\r\ncolorLine=0\r\nline=1\r\n"
                    "font=Arial,238,\r\ncourt=1\r\ncourtColor=12632256\r\ncourtTexture=0\r\n"
                    "useTexture=0\r\ntxtTitle=Motion offense\r\n"
                    "txtHead=Five out, every cut\xAEthen the ball reversal\r\n";
    for (int i = 0; i < 5; ++i) {
        const std::string p = std::to_string(i);
        s += "txtOff" + p + "=" + std::to_string(i + 1) + "\r\nskinOff" + p + "=0\r\n";
        s += "txtDef" + p + "=" + std::string(1, static_cast<char>('A' + i)) + "\r\nskinDef" + p +
             "=0\r\n";
    }
    for (int k = 1; k <= kSequences; ++k) {
        s += "Notes" + std::to_string(k) + "=Sequence " + std::to_string(k) +
             (k % 4 == 0 ? ": the wing cuts to the basket while the post steps out to the elbow "
                           "and the point guard waits for the ball reversal <here>\r\n"
                         : ": cut & screen\r\n");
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

struct Editor {
    QTemporaryDir dir;
    ScriptedServices services;
    std::unique_ptr<MainWindowModel> model;

    Editor() {
        const QString path = dir.filePath("play.rzf");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        const std::string text = drawingText();
        f.write(text.data(), static_cast<qint64>(text.size()));
        f.close();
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
