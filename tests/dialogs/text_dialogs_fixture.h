#pragma once
// A drawing file in a temporary folder, scripted services and the drawing
// state, for the tests of the text dialogs.

#include "document/drawing_state.h"
#include "platform/profile.h"
#include "platform/scripted_services.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace tf::testing {

// Types text key by key, as the keyboard delivers it (any character).
inline void typeKeys(QWidget& widget, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &release);
    }
}

class TextDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        state.drawingFile = m_dir.filePath(QStringLiteral("play.rzf")).toStdString();
        writeFile("       Tactiform        \r\n\r\n[Config]\r\nline=1\r\n");
    }

    void writeFile(const QByteArray& bytes) {
        QFile file(QString::fromStdString(state.drawingFile));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QByteArray fileBytes() const {
        QFile file(QString::fromStdString(state.drawingFile));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A "Config" value as stored (raw bytes).
    std::string stored(const char* key) const {
        std::string buffer(4096, '\0');
        const auto n = GetPrivateProfileStringA("Config", key, "", buffer.data(),
                                                static_cast<std::uint32_t>(buffer.size()),
                                                state.drawingFile.c_str());
        buffer.resize(n);
        return buffer;
    }
    void store(const char* key, const std::string& value) {
        ASSERT_TRUE(
            WritePrivateProfileStringA("Config", key, value.c_str(), state.drawingFile.c_str()));
    }

    QTemporaryDir m_dir;
    DrawingState state;
    ScriptedServices services;
};

} // namespace tf::testing
