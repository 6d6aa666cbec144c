#pragma once
// A drawing with the editor's pieces that the print-out uses (state, lists,
// storage, canvas and painter), without a window; and a maker of small drawing
// files with any number of sequences.

#include "document/drawing_settings.h"
#include "document/drawing_state.h"
#include "document/editing_state.h"
#include "document/element_lists.h"
#include "document/sequence_store.h"
#include "output/render_sequence.h"
#include "platform/picture_surface.h"
#include "platform/scripted_services.h"
#include "render/canvas_painter.h"
#include "render/work_bitmaps.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <string>

namespace tf::test {

struct DrawingSpec {
    int sequences = 5;
    int court = 1;
    std::string title = "Title";      // bytes as stored; empty: no key
    std::string headline = "Head";    // bytes as stored; empty: no key
    std::map<int, std::string> notes; // sequence -> note bytes; others "note k"
    bool defaultNotes = true;
    std::string font = "Arial,238,";
};

// The drawing file text: one offense and one defense player moving a little
// from sequence to sequence, a ball, and the settings and texts of spec.
inline std::string drawingText(const DrawingSpec& spec) {
    std::string s = "Tactiform drawing\r\n\r\n[Config]\r\ncolorOff=255\r\ncolorDef=16711680\r\n"
                    "colorOffFont=16777215\r\ncolorDefFont=0\r\ncolorLine=0\r\nline=1\r\n";
    s += "font=" + spec.font + "\r\n";
    s += "txtOff0=1\r\nskinOff0=0\r\ntxtDef0=A\r\nskinDef0=0\r\n";
    s += "court=" + std::to_string(spec.court) + "\r\ncourtColor=12632256\r\n";
    s += "courtTexture=0\r\nuseTexture=0\r\n";
    if (!spec.title.empty()) {
        s += "txtTitle=" + spec.title + "\r\n";
    }
    if (!spec.headline.empty()) {
        s += "txtHead=" + spec.headline + "\r\n";
    }
    for (int k = 1; k <= spec.sequences; ++k) {
        auto it = spec.notes.find(k);
        if (it != spec.notes.end()) {
            s += "Notes" + std::to_string(k) + "=" + it->second + "\r\n";
        } else if (spec.defaultNotes) {
            s += "Notes" + std::to_string(k) + "=note " + std::to_string(k) + "\r\n";
        }
    }
    for (int k = 1; k <= spec.sequences; ++k) {
        const std::string n = std::to_string(k);
        s += "[Frame" + n + "]\r\nframe=" + n + "\r\n";
        s +=
            "off0=" + std::to_string(10 + 2 * (k % 100)) + ",100\r\nangleoff0=90\r\nbodyoff0=0\r\n";
        s +=
            "def0=" + std::to_string(10 + 2 * (k % 100)) + ",200\r\nangledef0=90\r\nbodydef0=0\r\n";
        s += "Ball0=" + std::to_string(20 + k % 100) + ",50,\r\n";
    }
    return s;
}

inline QString writeDrawing(const QTemporaryDir& dir, const DrawingSpec& spec,
                            const QString& name = QStringLiteral("play.rzf")) {
    const QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const std::string text = drawingText(spec);
        f.write(text.data(), static_cast<qint64>(text.size()));
    }
    return path;
}

// The editor's pieces for one drawing file, with its settings loaded.
struct OutputRig {
    explicit OutputRig(const QString& path) {
        state.drawingFile = path.toLocal8Bit().toStdString();
        loadConfig(state, scene.offPlayers, scene.defPlayers);
        state.fontCharset = readFontSetting(state.drawingFile).charset;
        painter = std::make_unique<CanvasPainter>(canvas, work, scene, state, editing, services);
        store = std::make_unique<SequenceStore>(state, scene, services);
        painter->drawCourt();
    }
    SequenceCanvas sequenceCanvas() { return SequenceCanvas{state, *store, *painter}; }

    ScriptedServices services;
    DrawingState state;
    SceneLists scene;
    EditingState editing;
    WorkBitmaps work;
    PictureSurface canvas{360, 330};
    std::unique_ptr<CanvasPainter> painter;
    std::unique_ptr<SequenceStore> store;
};

} // namespace tf::test
