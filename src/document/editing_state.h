#pragma once
// The editing state of the canvas: the selected tool, what is being dragged,
// the line being drawn and whether movement paths are shown. Owned by the main
// window; the painters read it.

namespace tf {

struct EditingState {
    int toolCurr = -1; // selected toolbox button, -1 none
    int dragOff = -1;  // index of the offense player being dragged, -1 none
    int dragDef = -1;
    int dragBall = -1;
    int rotateHand = -1;
    // While a hand is turned: the pointer's angle the figure last turned to,
    // in degrees. Kept apart from the drag offsets, which a player grabbed by
    // the same press still needs.
    int handAngle = 0;
    bool lineDrawing = false; // a line is being drawn point by point
    bool lineCurved = false;
    int lineKind = 0;
    int lineCurr = -1; // index in `lines` of the line being drawn
    bool showCurves = false;

    float dragDX = 0, dragDY = 0, dragStartX = 0, dragStartY = 0;
    float ballDX = 0, ballDY = 0, ballStartX = 0, ballStartY = 0;
    // The player kept grabbed by a Shift press to move with a ball; 0 (not -1)
    // until the first release ends a grab, as the earlier program started.
    int linkOff = 0;
    int linkDef = 0;
    bool shadowStarted = false;
    bool checkCurve = false; // the Curve box is ticked: lines are curved, drags record paths
};

} // namespace tf
