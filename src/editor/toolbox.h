#pragma once
// The toolbox without its widgets: the eleven tool buttons' pressed states
// (their tag texts), the selected tool, the colour tool, the objects a tool
// creates the moment it is pressed (ball, triangle marker, text, shadow) and
// the status line under the canvas.
//
// Buttons 0 to 4 draw lines of kinds 0 to 4, 5 drops a ball, 6 a triangle
// marker, 7 a text, 8 a shadow, 9 is the eraser and 10 the colour of new lines
// and triangles. At most one button is pressed at a time. The canvas handlers
// recompute the selected tool from the tags at every press (pressedTool).

#include "platform/color.h"

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace tf {

class MainWindowModel;

class Toolbox {
public:
    static constexpr int kButtons = 11;
    static constexpr int kIconSize = 20;

    // What the toolbox needs of its windows; every hook may be empty.
    struct Hooks {
        // Shows a button with the given 20 x 20 icon.
        std::function<void(int index, const QImage& icon)> paintButton;
        // The charset hint before the text tool's font chooser; returns
        // hideCharsetHint as the dialog leaves it.
        std::function<bool(bool hideCharsetHint)> charsetHint;
        // The text-entry dialog in the chosen face and character set; returns
        // inputText as the dialog leaves it (empty when nothing was entered).
        std::function<QString(const QString& face, int charset)> inputText;
    };

    explicit Toolbox(MainWindowModel& model);

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }

    // The y offset in the icon strip of button n (counted from 1), pressed
    // when state is 1.
    static int toolIconY(std::uint8_t n, std::uint8_t state);
    // The icon of button `index` in the given state, cut from the strip.
    static QImage toolIcon(int index, bool pressed);
    // Paints every button with its released icon.
    void loadToolIcons();

    // A click on tool button Index; the canvas handlers also call it to
    // release a tool after setting its tag to "1".
    void Picture1_Click(int index);

    // The tag text of a button: "1" pressed, "0" released, "" never touched.
    const QString& tag(int index) const { return m_tags.at(index); }
    void setTag(int index, const QString& tag) { m_tags.at(index) = tag; }
    bool isPressed(int index) const { return tag(index) == QLatin1String("1"); }
    // The lowest pressed button's index, -1 when none is pressed.
    int pressedTool() const;
    // Releases a pressed tool the way the canvas does after dropping its
    // object: the tag is set to "1" and the button clicked, so every button
    // ends up released and no tool is selected.
    void releaseTool(int index);
    // Releases a pressed ball, triangle, text or shadow tool (buttons 5 to 8)
    // without a click's actions: its pending object belongs to the lists
    // shown so far, and no tool stays selected that would move it.
    void releaseObjectTools();

    // New objects, each appended to its list (a list holding only its reset
    // entry has that entry replaced).
    void addBall();
    void addTriangle();
    // False when the colour dialog was cancelled (nothing added).
    bool addShadow();
    // False when the font choice was cancelled, nothing was typed or a
    // failure was shown in the common error box (nothing added).
    bool addText();

    // Rewrites the status line: with withXY " (x,y) -" and then the hint of
    // the tool (-1 and unknown tools: the editing state's hint).
    void showStatus(int tool, bool withXY, float x, float y);
    // The text showStatus prints.
    QString statusLine(int tool, bool withXY, float x, float y) const;

    // The colour the main window's colour dialog shows and reports when
    // cancelled: the last colour it returned.
    Rgb dialogColor() const { return m_dialogColor; }

private:
    void paint(int index);
    bool addTextUnsafe();

    MainWindowModel& m_model;
    Hooks m_hooks;
    std::array<QString, kButtons> m_tags;
    Rgb m_dialogColor = kBlack;
};

} // namespace tf
