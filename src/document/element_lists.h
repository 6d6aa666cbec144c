#pragma once
// Element lists: growable arrays that are never empty. A list with no elements
// holds exactly one reset entry (the default-constructed record); a has-test
// tells a real list from the reset entry by the fields it looks at, and a reset
// operation turns a list back into the reset entry.

#include "document/records.h"

#include <vector>

namespace tf {

using PlayerList = std::vector<PlayerRecord>;
using CurveList = std::vector<CurvePath>;
using LineList = std::vector<LineRecord>;
using TriangleList = std::vector<TriangleRecord>;
using ShadowList = std::vector<ShadowRecord>;
using TextList = std::vector<TextRecord>;
using BallList = std::vector<Point>;

bool hasPlayers(const PlayerList& list);
bool hasCurves(const CurveList& list);
bool hasLines(const LineList& list);
bool hasTriangles(const TriangleList& list);
bool hasShadows(const ShadowList& list);
bool hasTexts(const TextList& list);
bool hasBalls(const BallList& list);

void clearPlayers(PlayerList& list);
void clearCurves(CurveList& list);
void clearLines(LineList& list);
void clearTriangles(TriangleList& list);
void clearShadows(ShadowList& list);
void clearTexts(TextList& list);
void clearBalls(BallList& list);

// The append rule: a real list grows by one; a list holding only its reset
// entry has that entry replaced. Returns the new element's index.
int appendPlayer(PlayerList& list, const PlayerRecord& element);
int appendCurve(CurveList& list, const CurvePath& element);
int appendLine(LineList& list, const LineRecord& element);
int appendTriangle(TriangleList& list, const TriangleRecord& element);
int appendShadow(ShadowList& list, const ShadowRecord& element);
int appendText(TextList& list, const TextRecord& element);
int appendBall(BallList& list, const Point& element);

// The ten lists of the sequence shown on the canvas. A new object holds the
// reset entry in every list.
struct SceneLists {
    PlayerList offPlayers{PlayerRecord{}};
    PlayerList defPlayers{PlayerRecord{}};
    BallList balls{Point{}};
    LineList lines{LineRecord{}};
    TriangleList triangles{TriangleRecord{}};
    ShadowList shadows{ShadowRecord{}};
    TextList texts{TextRecord{}};
    CurveList offCurves{CurvePath{}};
    CurveList defCurves{CurvePath{}};
    CurveList ballCurves{CurvePath{}};
};

// The animation's own lists.
struct AnimationLists {
    PlayerList animOffFrom{PlayerRecord{}};
    PlayerList animDefFrom{PlayerRecord{}};
    PlayerList animOffTo{PlayerRecord{}};
    PlayerList animDefTo{PlayerRecord{}};
    PlayerList animOffCur{PlayerRecord{}};
    PlayerList animDefCur{PlayerRecord{}};
    PlayerList animBallFrom{PlayerRecord{}};
    PlayerList animBallTo{PlayerRecord{}};
    PlayerList animBallCur{PlayerRecord{}};
    CurveList animOffCurves{CurvePath{}};
    CurveList animDefCurves{CurvePath{}};
    CurveList animBallCurves{CurvePath{}};
    // The triangles of the segment's start sequence, which a frame paints.
    // They are the animation's own: the shown sequence keeps its triangles,
    // so that a save during or after playback writes what the editor shows.
    TriangleList animTriangles{TriangleRecord{}};
};

// Resets offPlayers, defPlayers, animOffFrom, animOffTo, animOffCur,
// animDefFrom, animDefTo, animDefCur in this order; the ball lists stay.
void clearAllPlayers(SceneLists& scene, AnimationLists& anim);

} // namespace tf
