// Pictures to look at, not to compare: every court view in both backgrounds
// and line colours, tokens and figures of every body type at several angles,
// and every line kind straight and curved, written as PNG files into the
// folder given on the command line.
//
//   gallery <folder>

#include "platform/scripted_services.h"
#include "render/canvas_painter.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <string>

namespace tf {
namespace {

// A canvas with its painter and everything the painter reads, as the main
// window holds them.
struct Rig {
    Rig() {
        drawing.court = 1;
        drawing.courtColor = rgb(40, 120, 60);
        drawing.colorOff = rgb(200, 30, 30);
        drawing.colorDef = rgb(30, 30, 200);
        drawing.colorOffFont = kWhite;
        drawing.colorDefFont = rgb(255, 255, 0);
        drawing.colorLine = rgb(255, 0, 255);
    }

    PictureSurface canvas{361, 330};
    WorkBitmaps work;
    SceneLists scene;
    DrawingState drawing;
    EditingState editing;
    ScriptedServices services;
    CanvasPainter painter{canvas, work, scene, drawing, editing, services};
};

class Gallery {
public:
    explicit Gallery(QString folder) : m_folder(std::move(folder)) {}

    bool ok() const { return m_ok; }

    void save(const PictureSurface& canvas, const QString& name, int scale = 1) {
        QImage img = canvas.snapshot();
        if (scale > 1) {
            img = img.scaled(img.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        }
        const QString path = QDir(m_folder).filePath(name + QStringLiteral(".png"));
        if (!img.save(path)) {
            std::fprintf(stderr, "gallery: cannot write %s\n", qPrintable(path));
            m_ok = false;
        }
    }

    void courts() {
        Rig rig;
        rig.drawing.courtColor = rgb(46, 139, 87);
        for (int court = 1; court <= 9; ++court) {
            for (int parquet : {0, 1}) {
                for (int white : {0, 1}) {
                    rig.drawing.court = court;
                    rig.drawing.courtTexture = parquet;
                    rig.drawing.useTexture = white;
                    rig.painter.drawCourt();
                    save(rig.canvas, QStringLiteral("court%1_%2_%3")
                                         .arg(court)
                                         .arg(parquet ? "parquet" : "colour")
                                         .arg(white ? "white" : "dark"));
                }
            }
        }
    }

    void playersAndFigures() {
        Rig rig;
        rig.drawing.court = 1;
        rig.drawing.courtTexture = 1;
        rig.drawing.bodyType = 1;
        rig.scene.offPlayers.clear();
        rig.scene.defPlayers.clear();
        const int angles[] = {0, 20, 45, 80, 100, 135, 200, 300};
        for (int body = 0; body < 4; ++body) {
            for (int a = 0; a < 6; ++a) {
                PlayerRecord p;
                p.x = 5 + 58 * static_cast<float>(a);
                p.y = 5 + 55 * static_cast<float>(body);
                p.txt = std::to_string(body * 6 + a + 1);
                p.body = static_cast<std::int16_t>(body);
                p.angle = static_cast<std::int16_t>(angles[a + (body % 3)]);
                p.skin = body % 2 ? rgb(240, 200, 160) : rgb(120, 80, 50);
                (body < 2 ? rig.scene.offPlayers : rig.scene.defPlayers).push_back(p);
            }
        }
        rig.painter.redrawPic(0, 0);
        rig.scene.balls = {Point{40, 300}, Point{300, 300}};
        rig.painter.drawBalls();
        for (int i = 0; i < 6; ++i) {
            rig.painter.drawPlayer(70 + 35 * static_cast<float>(i), 270,
                                   i % 2 ? rig.drawing.colorDef : rig.drawing.colorOff,
                                   std::to_string(i + 4),
                                   i % 2 ? rig.drawing.colorDefFont : rig.drawing.colorOffFont);
        }
        save(rig.canvas, QStringLiteral("players"), 2);
    }

    void lineKinds() {
        for (int width : {1, 2}) {
            Rig rig;
            rig.drawing.court = 3;
            rig.drawing.courtTexture = 0;
            rig.drawing.courtColor = rgb(230, 230, 210);
            rig.drawing.lineWidth = width;
            rig.scene.lines.clear();
            for (int kind = 0; kind < 5; ++kind) {
                const float x = 15 + 100 * static_cast<float>(kind);
                LineRecord straight;
                straight.kind = static_cast<std::uint8_t>(kind);
                straight.color = rgb(20, 20, 20);
                straight.pts = {{x, 20}, {x + 60, 20}, {x + 60, 80}, {x + 10, 130}};
                rig.scene.lines.push_back(straight);
                LineRecord curved = straight;
                curved.curved = true;
                curved.color = rgb(180, 0, 0);
                curved.pts = {{x, 150}, {x + 80, 170}, {x + 20, 210}, {x - 5, 250}, {x + 60, 280}};
                rig.scene.lines.push_back(curved);
            }
            rig.painter.redrawPic(0, 0);
            save(rig.canvas, QStringLiteral("lines_width%1").arg(width), 2);
        }
    }

    // Curved lines whose chains end in three equal points: a finished line
    // with an even number of points, and a line in progress with an odd number.
    void curvedLineEnds() {
        Rig rig;
        rig.drawing.court = 3;
        rig.drawing.courtColor = rgb(230, 230, 210);
        rig.scene.lines.clear();
        for (int kind = 0; kind < 5; ++kind) {
            const float x = 15 + 100 * static_cast<float>(kind);
            LineRecord two;
            two.kind = static_cast<std::uint8_t>(kind);
            two.curved = true;
            two.pts = {{x, 30}, {x + 70, 60}};
            rig.scene.lines.push_back(two);
            LineRecord four = two;
            four.pts = {{x, 100}, {x + 50, 80}, {x + 60, 150}, {x + 20, 190}};
            rig.scene.lines.push_back(four);
            LineRecord down = two;
            down.pts = {{x + 30, 210}, {x + 30, 270}};
            rig.scene.lines.push_back(down);
        }
        rig.painter.redrawPic(0, 0);
        save(rig.canvas, QStringLiteral("curve_ends"), 2);
    }

private:
    QString m_folder;
    bool m_ok = true;
};

} // namespace
} // namespace tf

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gallery <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "gallery: cannot make the folder %s\n", argv[1]);
        return 1;
    }
    tf::Gallery gallery(folder);
    gallery.courts();
    gallery.playersAndFigures();
    gallery.lineKinds();
    gallery.curvedLineEnds();
    std::printf("gallery: pictures written to %s\n", argv[1]);
    return gallery.ok() ? 0 : 1;
}
