#pragma once
// Lines are drawn point by point: each press with a line tool adds a point to
// the line in progress, a right press or an Alt press finishes it, Esc drops
// it. The line in progress is always the last entry of the shown sequence's
// lines; its kind, colour and curved flag are written again with every point.

namespace tf {

class MainWindowModel;

class LineInput {
public:
    static constexpr int kEsc = 27;

    explicit LineInput(MainWindowModel& model);

    // Adds the point (x, y) to the line in progress, or starts a new line
    // with it when newLine is true or there are no lines. No repaint.
    void addLinePoint(float x, float y, bool newLine);
    // True when the Curve box says what the line in progress is: both curved
    // or both straight.
    bool curveModeMatches() const;
    // Ends the line in progress (a line of a single point is dropped) and
    // repaints.
    void finishLine();

    // Key-down on the canvas: Esc drops the line in progress.
    void pic_KeyDown(int keyCode, int shift);
    // Key-down on the main window: Esc while a line is drawn goes to the
    // canvas's handler.
    void Form_KeyDown(int keyCode, int shift);
    // The canvas's click: nothing to do (presses do the work).
    void pic_Click() {}

private:
    // Removes the line in progress from the list.
    void dropCurrentLine();

    MainWindowModel& m_model;
};

} // namespace tf
