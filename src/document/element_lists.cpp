#include "document/element_lists.h"

namespace tf {

namespace {

template <typename T> void resetList(std::vector<T>& list) {
    list.assign(1, T{});
}

template <typename T, typename Has>
int appendElement(std::vector<T>& list, const T& element, Has has) {
    if (has(list)) {
        list.push_back(element);
    } else {
        list.assign(1, element);
    }
    return static_cast<int>(list.size()) - 1;
}

} // namespace

bool hasPlayers(const PlayerList& list) {
    if (list.size() != 1) {
        return !list.empty();
    }
    const PlayerRecord& p = list[0];
    return !(p.x == 0 && p.y == 1000 && p.txt == "0");
}

bool hasCurves(const CurveList& list) {
    if (list.size() != 1) {
        return !list.empty();
    }
    const CurvePath& c = list[0];
    return !(c.owner == 0 && c.pts.size() == 1 && c.pts[0] == Point{0, 0});
}

bool hasLines(const LineList& list) {
    if (list.size() != 1) {
        return !list.empty();
    }
    const LineRecord& l = list[0];
    return !(l.kind == 0 && !l.curved && !l.pts.empty() && l.pts[0] == Point{0, 1000});
}

bool hasTriangles(const TriangleList& list) {
    if (list.size() != 1) {
        return !list.empty();
    }
    const TriangleRecord& t = list[0];
    return !(t.x == 0 && t.y == 0 && t.color == 0);
}

bool hasShadows(const ShadowList& list) {
    if (list.size() != 1) {
        return !list.empty();
    }
    const ShadowRecord& s = list[0];
    return !(s.x1 == 0 && s.y1 == 0 && s.x2 == 0 && s.y2 == 0);
}

bool hasTexts(const TextList& list) {
    if (list.size() != 1) {
        return !list.empty();
    }
    const TextRecord& t = list[0];
    return !(t.x == 0 && t.y == 0 && t.fontName.empty() && t.size == 8 && !t.bold && !t.italic &&
             !t.underline && !t.strikeout);
}

bool hasBalls(const BallList& list) {
    if (list.size() != 1) {
        return !list.empty();
    }
    return !(list[0] == Point{0, 0});
}

void clearPlayers(PlayerList& list) {
    resetList(list);
}
void clearCurves(CurveList& list) {
    resetList(list);
}
void clearLines(LineList& list) {
    resetList(list);
}
void clearTriangles(TriangleList& list) {
    resetList(list);
}
void clearShadows(ShadowList& list) {
    resetList(list);
}
void clearTexts(TextList& list) {
    resetList(list);
}
void clearBalls(BallList& list) {
    resetList(list);
}

int appendPlayer(PlayerList& list, const PlayerRecord& e) {
    return appendElement(list, e, hasPlayers);
}
int appendCurve(CurveList& list, const CurvePath& e) {
    return appendElement(list, e, hasCurves);
}
int appendLine(LineList& list, const LineRecord& e) {
    return appendElement(list, e, hasLines);
}
int appendTriangle(TriangleList& list, const TriangleRecord& e) {
    return appendElement(list, e, hasTriangles);
}
int appendShadow(ShadowList& list, const ShadowRecord& e) {
    return appendElement(list, e, hasShadows);
}
int appendText(TextList& list, const TextRecord& e) {
    return appendElement(list, e, hasTexts);
}
int appendBall(BallList& list, const Point& e) {
    return appendElement(list, e, hasBalls);
}

void clearAllPlayers(SceneLists& scene, AnimationLists& anim) {
    clearPlayers(scene.offPlayers);
    clearPlayers(scene.defPlayers);
    clearPlayers(anim.animOffFrom);
    clearPlayers(anim.animOffTo);
    clearPlayers(anim.animOffCur);
    clearPlayers(anim.animDefFrom);
    clearPlayers(anim.animDefTo);
    clearPlayers(anim.animDefCur);
}

} // namespace tf
