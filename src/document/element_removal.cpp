#include "document/element_removal.h"

#include "document/sequence_readers.h"
#include "document/sequence_store.h"

#include <optional>
#include <utility>

namespace tf {

namespace {

template <class List, class Clear>
void removeAt(List& list, int k, Clear clear, const std::string& section, const std::string& prefix,
              ProfileBatch& batch) {
    const int n = static_cast<int>(list.size()) - 1;
    if (k < 0 || k > n) {
        return;
    }
    auto deleteKey = [&](int i) { batch.write(section, prefix + std::to_string(i), std::nullopt); };
    if (k == n) {
        if (k == 0) {
            clear(list);
        } else {
            list.pop_back();
        }
        deleteKey(k);
        return;
    }
    deleteKey(k);
    for (int j = k + 1; j <= n; ++j) {
        list[static_cast<std::size_t>(j - 1)] = std::move(list[static_cast<std::size_t>(j)]);
        deleteKey(j);
    }
    list.pop_back();
}

std::string ballPathKey(int owner) {
    return "Ball" + std::to_string(owner) + "curve";
}

// The path of the removed ball k goes; the paths of the balls after it are
// renumbered with their balls (the save writes them under their new owners).
void removeBallPath(CurveList& paths, int k, const std::string& section, ProfileBatch& batch) {
    if (!hasCurves(paths)) {
        return;
    }
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (paths[i].owner == k) {
            if (paths.size() == 1) {
                clearCurves(paths);
            } else {
                paths.erase(paths.begin() + static_cast<std::ptrdiff_t>(i));
            }
            batch.write(section, ballPathKey(k), std::nullopt);
            break;
        }
    }
    for (CurvePath& path : paths) {
        if (path.owner > k) {
            batch.write(section, ballPathKey(path.owner), std::nullopt);
            path.owner = static_cast<std::uint8_t>(path.owner - 1);
        }
    }
}

} // namespace

const char* elementKeyPrefix(ElementKind kind) {
    switch (kind) {
    case ElementKind::Ball:
        return "Ball";
    case ElementKind::Triangle:
        return "Triangle";
    case ElementKind::Shadow:
        return "Shadow";
    case ElementKind::Text:
        return "txtPic";
    case ElementKind::Line:
        return "Line";
    }
    return "";
}

void removeElement(SceneLists& scene, ElementRef element, const std::string& section,
                   ProfileBatch& batch) {
    const std::string prefix = elementKeyPrefix(element.kind);
    const int k = element.index;
    switch (element.kind) {
    case ElementKind::Ball:
        if (k < 0 || static_cast<std::size_t>(k) >= scene.balls.size()) {
            return;
        }
        removeAt(scene.balls, k, clearBalls, section, prefix, batch);
        removeBallPath(scene.ballCurves, k, section, batch);
        return;
    case ElementKind::Triangle:
        removeAt(scene.triangles, k, clearTriangles, section, prefix, batch);
        return;
    case ElementKind::Shadow:
        removeAt(scene.shadows, k, clearShadows, section, prefix, batch);
        return;
    case ElementKind::Text:
        removeAt(scene.texts, k, clearTexts, section, prefix, batch);
        return;
    case ElementKind::Line:
        removeAt(scene.lines, k, clearLines, section, prefix, batch);
        return;
    }
}

bool removeElementAndSave(SequenceStore& store, const DrawingState& state, SceneLists& scene,
                          ElementRef element) {
    // Memory and file change together or not at all: the lists are kept as
    // they were until the file holds the result.
    SceneLists before = scene;
    ProfileBatch batch(state.drawingFile);
    removeElement(scene, element, frameSection(state.seqCurr), batch);
    if (store.saveFrameWith(batch, false, SequenceCommand::Eraser)) {
        return true;
    }
    // A save refused because another program changed the file has shown the
    // sequence as the file holds it instead.
    if (!store.refusedAsStale()) {
        scene = std::move(before);
    }
    return false;
}

} // namespace tf
