#include "document/sequence_store.h"

#include "document/list_tokens.h"
#include "document/notes.h"
#include "document/points_text.h"
#include "document/sequence_readers.h"
#include "platform/profile_store.h"
#include "platform/rounding.h"
#include "platform/services.h"

#include <QString>

#include <algorithm>

namespace tf {

namespace {

// How often a save reads the note again when another program keeps writing it
// between the save's read and its write.
constexpr int kNoteReads = 3;

void appendField(std::string& value, const std::string& field) {
    value += field;
    value += ',';
}

} // namespace

SequenceStore::SequenceStore(DrawingState& state, SceneLists& scene, Services& services)
    : m_state(state), m_scene(scene), m_services(services) {}

ProfileAccess SequenceStore::file() const {
    return ProfileAccess(m_state.drawingFile, m_state.fontCharset);
}

bool SequenceStore::saveFrame(int /*n*/, bool positionsOnly, SequenceCommand command) {
    ProfileBatch batch(m_state.drawingFile);
    return saveFrameWith(batch, positionsOnly, command);
}

bool SequenceStore::saveFrameWith(ProfileBatch& batch, bool positionsOnly,
                                  SequenceCommand command) {
    switch (trySave(batch, positionsOnly, {})) {
    case SaveOutcome::Written:
        return true;
    case SaveOutcome::Stale:
        reportStale(command);
        return false;
    case SaveOutcome::Refused:
    case SaveOutcome::Failed:
        reportFailure(batch, m_lastFailure);
        return false;
    }
    return false;
}

bool SequenceStore::saveNewSequence(int madeFrom) {
    const std::string section = frameSection(m_state.seqCurr);
    std::string inTheWay;
    // The section the write would merge into, as the file spells it.
    const auto sectionFree = [&](const profile::ProfileText* text) -> std::string {
        if (text == nullptr || !text->keyNames(section)) {
            return {};
        }
        inTheWay = section;
        for (const std::string_view name : text->sectionNames()) {
            if (profile::lowerAscii(name) == profile::lowerAscii(section)) {
                inTheWay = std::string(name);
                break;
            }
        }
        return "A section of the new sequence's name is in the file.";
    };
    ProfileBatch batch(m_state.drawingFile);
    const SaveOutcome outcome = trySave(batch, true, sectionFree);
    if (outcome == SaveOutcome::Written) {
        return true;
    }
    if (outcome == SaveOutcome::Stale) {
        m_state.seqCurr = madeFrom;
        staleMessage(SequenceCommand::NewSequence);
    } else if (!inTheWay.empty()) {
        showMessage(m_services,
                    QStringLiteral("New made no new sequence: the drawing\n%1\nalready holds a "
                                   "section [%2] where the new sequence %3 would go, and a new "
                                   "sequence is never written into a section that is there.\n\n"
                                   "Sequence %4 was saved before that.")
                        .arg(QString::fromLocal8Bit(m_state.drawingFile.c_str()),
                             QString::fromLocal8Bit(inTheWay.c_str()))
                        .arg(m_state.seqCurr)
                        .arg(madeFrom),
                    MsgIcon::Warning, MsgButtons::Ok, kProgramTitle);
    } else {
        reportFailure(batch, m_lastFailure);
    }
    return false;
}

SequenceStore::SaveOutcome
SequenceStore::trySave(ProfileBatch& batch, bool positionsOnly,
                       const std::function<std::string(const profile::ProfileText*)>& extra) {
    // The note is written back as the save reads it. Should another program
    // write it between that read and the write, the write is refused and the
    // save reads the note again, so that the other program's note stays.
    for (int attempt = 1;; ++attempt) {
        const NoteRead note = readNote(m_state.drawingFile, m_state.seqCurr);
        ProfileBatch writes = batch;
        addSaveWrites(writes, positionsOnly, note.note);
        bool stale = false;
        bool noteChanged = false;
        bool refused = false;
        profile::EditHooks hooks = guardedWrite(stale);
        hooks.check = [sequenceCheck = std::move(hooks.check), &note, &noteChanged, &extra,
                       &refused](const profile::ProfileText* text) {
            std::string reason = sequenceCheck(text);
            if (reason.empty() && !stillStored(text, note.stored)) {
                noteChanged = true;
                reason = "The note was changed by another program.";
            }
            if (reason.empty() && extra) {
                reason = extra(text);
                refused = !reason.empty();
            }
            return reason;
        };
        const ProfileResult result = writes.apply(hooks);
        if (result.ok) {
            batch = std::move(writes);
            return SaveOutcome::Written;
        }
        if (noteChanged && attempt < kNoteReads) {
            continue;
        }
        m_lastFailure = result;
        return stale ? SaveOutcome::Stale : refused ? SaveOutcome::Refused : SaveOutcome::Failed;
    }
}

void SequenceStore::addSaveWrites(ProfileBatch& batch, bool positionsOnly,
                                  const std::string& note) const {
    const int seq = m_state.seqCurr;

    // The note goes through what the notes dialog holds: its bytes come back
    // unchanged, and a sequence without a note receives the default one.
    batch.write("Config", noteKey(seq), cleanTextField(note));

    batch.write(frameSection(seq), "frame", formatInt(seq));
    for (Side side : {Side::Off, Side::Def}) {
        const PlayerList& players = side == Side::Off ? m_scene.offPlayers : m_scene.defPlayers;
        if (!hasPlayers(players)) {
            continue;
        }
        for (std::size_t i = 0; i < players.size(); ++i) {
            const PlayerRecord& p = players[i];
            savePlayer(batch, seq, sidePrefix(side) + std::to_string(i), roundHalfEven16(p.x),
                       roundHalfEven16(p.y), p.angle, p.body);
        }
    }
    saveBalls(batch, seq);
    saveCurves(batch, seq);
    saveTriangles(batch, seq);
    if (positionsOnly) {
        return;
    }
    saveLines(batch, seq);
    saveShadows(batch, seq);
    saveTexts(batch, seq);
}

bool SequenceStore::saveNote(const std::string& note, const TextRead& read) {
    ProfileBatch batch(m_state.drawingFile);
    batch.write("Config", read.key, note);
    bool stale = false;
    bool noteChanged = false;
    // The note belongs to the sequence as this window read it: a sequence
    // another program deleted, renumbered or saved may have a note of the
    // same bytes under the same key.
    profile::EditHooks hooks = guardedWrite(stale);
    hooks.check = [&, sequenceCheck = std::move(hooks.check)](const profile::ProfileText* text) {
        std::string refused = sequenceCheck(text);
        if (refused.empty() && !stillStored(text, read)) {
            noteChanged = true;
            refused = "The note was changed by another program.";
        }
        return refused;
    };
    // A note written leaves what the window read of the sequence as it was.
    hooks.written = nullptr;
    const ProfileResult result = batch.apply(hooks);
    if (result.ok) {
        return true;
    }
    if (stale) {
        reportNoteNotWritten(m_services, m_state.drawingFile, m_state.seqCurr,
                             NoteRefusal::SequenceChanged);
        showAsFileHolds();
    } else if (noteChanged) {
        reportNoteNotWritten(m_services, m_state.drawingFile, m_state.seqCurr,
                             NoteRefusal::NoteChanged);
    } else {
        reportNoteFailure(m_services, m_state.drawingFile, m_state.seqCurr, result.error);
    }
    return false;
}

profile::EditHooks SequenceStore::guardedWrite(bool& stale) {
    stale = false;
    m_refusedAsStale = false;
    profile::EditHooks hooks;
    hooks.check = [this, &stale](const profile::ProfileText* text) -> std::string {
        if (m_view && !stillHolds(text, *m_view)) {
            stale = true;
            m_refusedAsStale = true;
            return "The drawing was changed by another program.";
        }
        return {};
    };
    hooks.written = [this](const profile::HeldText& text) {
        m_view = viewOf(text, m_state.seqCurr, m_view ? &*m_view : nullptr);
    };
    return hooks;
}

namespace {

// What a command refused as stale did not do.
QString notDone(SequenceCommand command, int seq) {
    switch (command) {
    case SequenceCommand::Save:
        return QStringLiteral("Save wrote nothing: the unsaved changes of sequence %1 were not "
                              "written.")
            .arg(seq);
    case SequenceCommand::New:
        return QStringLiteral("New made no new sequence: the unsaved changes of sequence %1 were "
                              "not written.")
            .arg(seq);
    case SequenceCommand::NewSequence:
        return QStringLiteral("New made no new sequence. Sequence %1 was saved before that.")
            .arg(seq);
    case SequenceCommand::Delete:
        return QStringLiteral("Delete did not delete sequence %1.").arg(seq);
    case SequenceCommand::Eraser:
        return QStringLiteral("The eraser erased nothing: the unsaved changes of sequence %1 "
                              "were not written.")
            .arg(seq);
    }
    return {};
}

} // namespace

void SequenceStore::reportStale(SequenceCommand command) {
    staleMessage(command);
    showAsFileHolds();
}

void SequenceStore::staleMessage(SequenceCommand command) {
    MessageRequest request;
    request.text = QStringLiteral("The drawing %1 was changed by another program since this window "
                                  "read it.\n%2\n\nThe window now shows "
                                  "the drawing as the file holds it.")
                       .arg(QString::fromLocal8Bit(m_state.drawingFile.c_str()),
                            notDone(command, m_state.seqCurr));
    request.buttons = MsgButtons::Ok;
    request.icon = MsgIcon::Warning;
    request.title = kProgramTitle;
    m_services.message(request);
}

void SequenceStore::showAsFileHolds() {
    const int count = countSequences();
    if (m_state.seqCurr > count) {
        m_state.seqCurr = std::max(1, count);
    }
    if (staleShown) {
        staleShown();
    } else {
        loadFrame(m_state.seqCurr);
    }
}

void SequenceStore::reportFailure(const ProfileBatch& batch, const ProfileResult& result) {
    MessageRequest request;
    request.text =
        QStringLiteral("The sequence could not be saved in the file\n%1\n\n%2")
            .arg(QString::fromLocal8Bit(batch.fileName()), QString::fromLocal8Bit(result.error));
    request.buttons = MsgButtons::Ok;
    request.icon = MsgIcon::Critical;
    request.title = kProgramTitle;
    m_services.message(request);
}

void SequenceStore::savePlayer(ProfileBatch& batch, int n, const std::string& key, int x, int y,
                               int angle, int body) const {
    const std::string section = frameSection(n);
    batch.write(section, key, formatInt(x) + "," + formatInt(y));
    batch.write(section, "angle" + key, formatInt(angle));
    batch.write(section, "body" + key, formatInt(body));
}

void SequenceStore::saveBalls(ProfileBatch& batch, int n) const {
    if (!hasBalls(m_scene.balls)) {
        return;
    }
    const std::string section = frameSection(n);
    for (std::size_t i = 0; i < m_scene.balls.size(); ++i) {
        std::string value;
        appendField(value, formatFloat(m_scene.balls[i].x));
        appendField(value, formatFloat(m_scene.balls[i].y));
        batch.write(section, "Ball" + std::to_string(i), value);
    }
}

void SequenceStore::saveCurves(ProfileBatch& batch, int n) const {
    const std::string section = frameSection(n);
    const std::pair<const CurveList*, const char*> kinds[] = {
        {&m_scene.offCurves, "off"}, {&m_scene.defCurves, "def"}, {&m_scene.ballCurves, "Ball"}};
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
        const auto& [list, prefix] = kinds[k];
        PointsTexts& texts = m_curveTexts[k];
        if (!hasCurves(*list)) {
            texts.keepFirst(0);
            continue;
        }
        texts.keepFirst(list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            const CurvePath& path = (*list)[i];
            std::string value;
            texts.append(value, i, path.pts);
            batch.write(section, prefix + std::to_string(path.owner) + "curve", std::move(value));
        }
    }
}

void SequenceStore::saveTriangles(ProfileBatch& batch, int n) const {
    if (!hasTriangles(m_scene.triangles)) {
        return;
    }
    const std::string section = frameSection(n);
    for (std::size_t i = 0; i < m_scene.triangles.size(); ++i) {
        const TriangleRecord& t = m_scene.triangles[i];
        std::string value;
        appendField(value, formatInt(t.color));
        appendField(value, formatFloat(t.x));
        appendField(value, formatFloat(t.y));
        batch.write(section, "Triangle" + std::to_string(i), value);
    }
}

void SequenceStore::saveLines(ProfileBatch& batch, int n) const {
    if (!hasLines(m_scene.lines)) {
        m_lineTexts.keepFirst(0);
        return;
    }
    m_lineTexts.keepFirst(m_scene.lines.size());
    const std::string section = frameSection(n);
    for (std::size_t i = 0; i < m_scene.lines.size(); ++i) {
        const LineRecord& l = m_scene.lines[i];
        std::string value;
        appendField(value, formatInt(l.kind));
        appendField(value, formatFlag(l.curved));
        appendField(value, formatInt(l.color));
        m_lineTexts.append(value, i, l.pts);
        batch.write(section, "Line" + std::to_string(i), std::move(value));
    }
}

void SequenceStore::saveShadows(ProfileBatch& batch, int n) const {
    if (!hasShadows(m_scene.shadows)) {
        return;
    }
    const std::string section = frameSection(n);
    for (std::size_t i = 0; i < m_scene.shadows.size(); ++i) {
        const ShadowRecord& s = m_scene.shadows[i];
        std::string value;
        appendField(value, formatInt(s.color));
        appendField(value, formatFloat(s.x1));
        appendField(value, formatFloat(s.y1));
        appendField(value, formatInt(s.x2));
        appendField(value, formatInt(s.y2));
        batch.write(section, "Shadow" + std::to_string(i), value);
    }
}

void SequenceStore::saveTexts(ProfileBatch& batch, int n) const {
    if (!hasTexts(m_scene.texts)) {
        return;
    }
    const std::string section = frameSection(n);
    for (std::size_t i = 0; i < m_scene.texts.size(); ++i) {
        // The texts are already the file's bytes.
        const TextRecord& t = m_scene.texts[i];
        std::string value;
        appendField(value, cleanTextField(t.text));
        appendField(value, formatFloat(t.x));
        appendField(value, formatFloat(t.y));
        appendField(value, cleanFaceField(t.fontName));
        appendField(value, formatInt(t.size));
        appendField(value, formatInt(t.color));
        appendField(value, formatFlag(t.bold));
        appendField(value, formatFlag(t.italic));
        appendField(value, formatFlag(t.underline));
        appendField(value, formatFlag(t.strikeout));
        batch.write(section, "txtPic" + std::to_string(i), value);
    }
}

int SequenceStore::countSequences() const {
    int count = 0;
    profile::ProfileStore::instance().read(
        m_state.drawingFile,
        [&](const profile::ProfileText* text) { count = sequenceCount(text); });
    return count;
}

bool SequenceStore::frameExists(int n) const {
    return file().readProfileInt(frameSection(n), "frame", -1) != -1;
}

void SequenceStore::loadFrame(int n) {
    // One look at the file for the whole sequence and what this window has read.
    const auto look = [&](const profile::HeldText& text) {
        m_view = viewOf(text, n, m_view ? &*m_view : nullptr);
    };
    file().readSession(
        {frameSection(n), "Config"},
        [&](const ProfileAccess& access) {
            readTriangles(access, n, m_scene.triangles);
            readBalls(access, n, m_scene.balls);
            readLines(access, n, m_scene.lines);
            readShadows(access, n, m_scene.shadows);
            readTexts(access, n, m_scene.texts);
            readPlayers(access, n, Side::Off, m_scene.offPlayers);
            readPlayers(access, n, Side::Def, m_scene.defPlayers);
            loadCurvesFrom(access, n);
        },
        look);
}

void SequenceStore::loadTriangles(int n) {
    readTriangles(file(), n, m_scene.triangles);
}
void SequenceStore::loadBalls(int n) {
    readBalls(file(), n, m_scene.balls);
}
void SequenceStore::loadLines(int n) {
    readLines(file(), n, m_scene.lines);
}
void SequenceStore::loadShadows(int n) {
    readShadows(file(), n, m_scene.shadows);
}
void SequenceStore::loadTexts(int n) {
    readTexts(file(), n, m_scene.texts);
}

void SequenceStore::loadPlayers(int n) {
    const ProfileAccess access = file();
    readPlayers(access, n, Side::Off, m_scene.offPlayers);
    readPlayers(access, n, Side::Def, m_scene.defPlayers);
}

void SequenceStore::loadCurves(int n) {
    file().readSession({frameSection(n)},
                       [&](const ProfileAccess& access) { loadCurvesFrom(access, n); });
}

void SequenceStore::loadCurvesFrom(const ProfileAccess& access, int n) {
    clearCurves(m_scene.offCurves);
    readPaths(access, n, "off", kMaxPlayers - 1, m_scene.offCurves);
    clearCurves(m_scene.defCurves);
    readPaths(access, n, "def", kMaxPlayers - 1, m_scene.defCurves);
    clearCurves(m_scene.ballCurves);
    readPaths(access, n, "ball", kMaxBallOwner, m_scene.ballCurves);
}

} // namespace tf
