#pragma once
// A drawing file in a temporary folder with the editor's lists, the painter
// and a hand-ticked clock around an Animation, as the main window holds them.

#include "animation/animation.h"
#include "document/editing_state.h"
#include "platform/scripted_services.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace tf::test {

struct AnimRig {
    explicit AnimRig(const std::string& content) {
        path = dir.filePath(QStringLiteral("play.rzf"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content.data(), static_cast<qint64>(content.size()));
        f.close();
        state.drawingFile = path.toStdString();
        state.court = 1;
        store = std::make_unique<SequenceStore>(state, scene, services);
        painter = std::make_unique<CanvasPainter>(canvas, work, scene, state, editing, services);
        painter->setAnimationLists(&lists);
        anim = std::make_unique<Animation>(state, lists, *store, *painter, work, timer);
        Animation::ViewHooks view;
        view.frameCaption = [this](const QString& t) { caption = t; };
        view.speedText = [this](const QString& t) { shownSpeed = t; };
        anim->setViewHooks(view);
    }

    ProfileAccess file() const { return store->file(); }

    // Ticks until the clock stops (at most `limit` ticks); the number of ticks.
    int runToEnd(int limit = 5000) {
        int ticks = 0;
        while (timer.running() && ticks < limit) {
            timer.tick();
            ++ticks;
        }
        return ticks;
    }

    QTemporaryDir dir;
    QString path;
    ScriptedServices services;
    DrawingState state;
    SceneLists scene;
    AnimationLists lists;
    EditingState editing;
    PictureSurface canvas{360, 330};
    WorkBitmaps work;
    ManualTimer timer;
    std::unique_ptr<SequenceStore> store;
    std::unique_ptr<CanvasPainter> painter;
    std::unique_ptr<Animation> anim;
    QString caption;
    QString shownSpeed;
};

} // namespace tf::test
