#pragma once
// A main-window model over a copy of a small drawing (five sequences, court 1),
// loaded as the window loads it, with hooks that count what the tools ask of
// the window. Tests then set the shown sequence's lists they need.

#include "editor/main_window_model.h"
#include "platform/profile.h"
#include "platform/scripted_services.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tf::test {

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override { open(); }

    // Loads the fixture drawing, with its "font" key replaced when fontKey is
    // given.
    void open(const char* fontKey = nullptr) {
        path = dir.filePath("play.rzf");
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(QString(TACTIFORM_TEST_DATA) + "/editor/five.rzf", path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        if (fontKey != nullptr) {
            WritePrivateProfileStringA("Config", "font", fontKey, file().c_str());
        }
        model = std::make_unique<MainWindowModel>(services, UiLanguage{}, file(), false);
        MainWindowModel::Hooks hooks;
        hooks.refresh = [this] { ++refreshes; };
        model->setHooks(hooks);
        Toolbox::Hooks toolHooks;
        toolHooks.paintButton = [this](int index, const QImage& icon) { painted[index] = icon; };
        toolHooks.charsetHint = [this](bool hide) {
            ++hints;
            return hide || hideHintAnswer;
        };
        toolHooks.inputText = [this](const QString& face, int charset) {
            inputFace = face;
            inputCharset = charset;
            return typed;
        };
        model->toolbox().setHooks(toolHooks);
        CanvasMouse::Hooks mouseHooks;
        mouseHooks.showPopUp = [this] { ++popUps; };
        model->mouse().setHooks(mouseHooks);
        model->Form_Load();
        services = ScriptedServices{};
    }

    std::string file() const { return path.toStdString(); }
    std::string key(const char* section, const char* k) const {
        char buf[7000];
        GetPrivateProfileStringA(section, k, "<none>", buf, sizeof buf, file().c_str());
        return buf;
    }

    MainWindowModel& m() { return *model; }
    SceneLists& scene() { return model->scene(); }
    EditingState& ed() { return model->editing(); }
    Toolbox& tools() { return model->toolbox(); }
    CanvasMouse& mouse() { return model->mouse(); }

    void down(int button, int shift, float x, float y) {
        mouse().pic_MouseDown(button, shift, x, y);
    }
    void move(int button, int shift, float x, float y) {
        mouse().pic_MouseMove(button, shift, x, y);
    }
    void up(int button, int shift, float x, float y) { mouse().pic_MouseUp(button, shift, x, y); }
    // A left click: press and release without modifiers.
    void click(float x, float y) {
        down(1, 0, x, y);
        up(1, 0, x, y);
    }

    QTemporaryDir dir;
    QString path;
    ScriptedServices services;
    std::unique_ptr<MainWindowModel> model;
    int refreshes = 0;
    int popUps = 0;
    int hints = 0;
    bool hideHintAnswer = false;
    QString typed;
    QString inputFace;
    int inputCharset = -1;
    QImage painted[Toolbox::kButtons];
};

} // namespace tf::test
