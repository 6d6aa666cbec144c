#include "editor/line_input.h"

#include "document/element_lists.h"
#include "editor/main_window_model.h"

namespace tf {

LineInput::LineInput(MainWindowModel& model) : m_model(model) {}

void LineInput::addLinePoint(float x, float y, bool newLine) {
    EditingState& editing = m_model.editing();
    LineList& lines = m_model.scene().lines;
    if (!hasLines(lines)) {
        lines.assign(1, LineRecord{});
        editing.lineCurr = 0;
        lines[0].pts.assign(1, Point{x, y});
    } else if (newLine) {
        lines.push_back(LineRecord{});
        editing.lineCurr = static_cast<int>(lines.size()) - 1;
        lines.back().pts.assign(1, Point{x, y});
    } else {
        lines.back().pts.push_back(Point{x, y});
    }
    LineRecord& line = lines.back();
    line.curved = editing.lineCurved;
    line.color = m_model.state().colorLine;
    line.kind = static_cast<std::uint8_t>(editing.lineKind);
}

bool LineInput::curveModeMatches() const {
    const EditingState& editing = m_model.editing();
    return editing.checkCurve == editing.lineCurved;
}

void LineInput::dropCurrentLine() {
    EditingState& editing = m_model.editing();
    LineList& lines = m_model.scene().lines;
    if (lines.size() > 1 && editing.lineCurr >= 1 &&
        editing.lineCurr <= static_cast<int>(lines.size())) {
        lines.resize(static_cast<std::size_t>(editing.lineCurr));
    } else {
        clearLines(lines);
    }
}

void LineInput::finishLine() {
    EditingState& editing = m_model.editing();
    LineList& lines = m_model.scene().lines;
    editing.lineDrawing = false;
    if (editing.lineCurr >= 0 && editing.lineCurr < static_cast<int>(lines.size()) &&
        lines[static_cast<std::size_t>(editing.lineCurr)].pts.size() == 1) {
        dropCurrentLine();
    }
    editing.lineCurr = -1;
    editing.lineCurved = false;
    m_model.redrawPic(0, 0);
}

void LineInput::pic_KeyDown(int keyCode, int /*shift*/) {
    EditingState& editing = m_model.editing();
    if (keyCode != kEsc || !editing.lineDrawing) {
        return;
    }
    dropCurrentLine();
    editing.lineDrawing = false;
    editing.lineCurr = -1;
    editing.lineCurved = false;
    m_model.redrawPic(0, 0);
}

void LineInput::Form_KeyDown(int keyCode, int shift) {
    if (keyCode == kEsc && m_model.editing().lineDrawing) {
        pic_KeyDown(keyCode, shift);
    }
}

} // namespace tf
