#include "document/sequence_readers.h"

#include "document/list_tokens.h"
#include "document/numeric_tokens.h"

#include <optional>
#include <utility>

namespace tf {

std::string frameSection(int n) {
    return "Frame" + std::to_string(n);
}

const char* sidePrefix(Side side) {
    return side == Side::Off ? "off" : "def";
}

namespace {

std::vector<std::string> readObjectValuesImpl(const ProfileAccess& file, int n,
                                              const std::string& prefix);

constexpr int kObjectBuffer = 7000;
constexpr int kPositionBuffer = 10;
constexpr int kLabelBuffer = 10;

std::string trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return std::string(s);
}

// The first record read replaces the reset entry, every later one is appended.
// (A key that yields no record therefore never leaves a reset entry standing in
// front of the records read after it.)
template <typename T> void addRecord(std::vector<T>& list, bool& started, T record) {
    if (!started) {
        list.clear();
        started = true;
    }
    list.push_back(std::move(record));
}

// Reads the numeric-field records of one object kind: fields f = 1, 2, ... of
// the record are filled from the value's numeric tokens; tokens beyond the
// last field are ignored; a value without numeric tokens gives no record.
template <typename T, typename Fill>
void readNumericObjects(const ProfileAccess& file, int n, const std::string& prefix, int fields,
                        std::vector<T>& list, Fill fill) {
    list.assign(1, T{});
    bool started = false;
    for (const std::string& value : readObjectValuesImpl(file, n, prefix)) {
        T record = T{};
        int f = 0;
        forEachNumericToken(value, [&](double v, std::string_view) {
            fill(record, ++f, v);
            return f < fields;
        });
        if (f == 0) {
            continue;
        }
        addRecord(list, started, record);
    }
}

std::optional<LineRecord> parseLineValue(const ProfileAccess::ListView& value) {
    LineRecord line;
    line.pts.clear();
    bool pendingX = false;
    int f = 0;
    forEachNumericToken(value.text, [&](double v, std::string_view text) {
        ++f;
        if (f == 1) {
            line.kind = toByteField(v);
        } else if (f == 2) {
            line.curved = trimmed(text) == "1";
        } else if (f == 3) {
            line.color = toColorField(v);
        } else if ((f - 4) % 2 == 0) {
            if (static_cast<int>(line.pts.size()) >= kMaxPoints) {
                return false;
            }
            line.pts.push_back(Point{toCoordinate(v), 0.0f});
            pendingX = true;
        } else {
            line.pts.back().y = toCoordinate(v);
            pendingX = false;
        }
        return true;
    });
    if (f == 0) {
        return std::nullopt;
    }
    if (value.cut && pendingX) {
        line.pts.pop_back();
    }
    // A line needs at least one point; a value with only its first fields is
    // dropped like one without any number.
    if (line.pts.empty()) {
        return std::nullopt;
    }
    return line;
}

std::string positionKey(Side side, int i) {
    return sidePrefix(side) + std::to_string(i);
}

} // namespace

bool parseTextValue(std::string_view value, TextRecord& record) {
    std::vector<std::string_view> tokens = listTokens(value);
    if (tokens.empty()) {
        return false;
    }
    record = TextRecord{};
    record.size = 0;
    // Fields 2 to 10 are the last nine tokens of a value with more than ten.
    std::size_t textTokens = tokens.size() > 10 ? tokens.size() - 9 : 1;
    std::string text(tokens[0]);
    for (std::size_t k = 1; k < textTokens; ++k) {
        text += ',';
        text += tokens[k];
    }
    record.text = std::move(text);
    auto number = [](std::string_view t) { return numericToken(t).value_or(0.0); };
    auto flag = [](std::string_view t) { return trimmed(t) != "0"; };
    for (std::size_t k = textTokens; k < tokens.size(); ++k) {
        const int f = static_cast<int>(k - textTokens) + 2;
        std::string_view t = tokens[k];
        switch (f) {
        case 2:
            record.x = toCoordinate(number(t));
            break;
        case 3:
            record.y = toCoordinate(number(t));
            break;
        case 4:
            record.fontName = std::string(t);
            break;
        case 5:
            record.size = toInt16Field(number(t));
            break;
        case 6:
            record.color = toColorField(number(t));
            break;
        case 7:
            record.bold = flag(t);
            break;
        case 8:
            record.italic = flag(t);
            break;
        case 9:
            record.underline = flag(t);
            break;
        case 10:
            record.strikeout = flag(t);
            break;
        default:
            break;
        }
    }
    return true;
}

namespace {

std::vector<std::string> readObjectValuesImpl(const ProfileAccess& file, int n,
                                              const std::string& prefix) {
    std::vector<std::string> values;
    const std::string section = frameSection(n);
    for (int i = 0; i < kMaxObjects; ++i) {
        std::string value = file.readProfileRaw(section, prefix + std::to_string(i), kObjectBuffer);
        if (value.empty()) {
            break;
        }
        values.push_back(std::move(value));
    }
    return values;
}

void readTrianglesImpl(const ProfileAccess& file, int n, TriangleList& list) {
    readNumericObjects(file, n, "Triangle", 3, list, [](TriangleRecord& r, int f, double v) {
        switch (f) {
        case 1:
            r.color = toColorField(v);
            break;
        case 2:
            r.x = toCoordinate(v);
            break;
        default:
            r.y = toCoordinate(v);
            break;
        }
    });
}

void readBallsImpl(const ProfileAccess& file, int n, BallList& list) {
    readNumericObjects(file, n, "Ball", 2, list,
                       [](Point& p, int f, double v) { (f == 1 ? p.x : p.y) = toCoordinate(v); });
}

void readShadowsImpl(const ProfileAccess& file, int n, ShadowList& list) {
    readNumericObjects(file, n, "Shadow", 5, list, [](ShadowRecord& r, int f, double v) {
        switch (f) {
        case 1:
            r.color = toColorField(v);
            break;
        case 2:
            r.x1 = toCoordinate(v);
            break;
        case 3:
            r.y1 = toCoordinate(v);
            break;
        case 4:
            r.x2 = toInt16Field(v);
            break;
        default:
            r.y2 = toInt16Field(v);
            break;
        }
    });
}

void readLinesImpl(const ProfileAccess& file, int n, LineList& list) {
    clearLines(list);
    bool started = false;
    const std::string section = frameSection(n);
    std::string storage;
    for (int i = 0; i < kMaxObjects; ++i) {
        const ProfileAccess::ListView value =
            file.readListView(section, "Line" + std::to_string(i), storage);
        if (value.text.empty()) {
            break;
        }
        if (std::optional<LineRecord> line = parseLineValue(value)) {
            addRecord(list, started, std::move(*line));
        }
    }
}

void readTextsImpl(const ProfileAccess& file, int n, TextList& list) {
    clearTexts(list);
    bool started = false;
    for (const std::string& raw : readObjectValuesImpl(file, n, "txtPic")) {
        TextRecord record;
        if (parseTextValue(raw, record)) {
            addRecord(list, started, record);
        }
    }
}

void readPlayersImpl(const ProfileAccess& file, int n, Side side, PlayerList& list) {
    const std::string section = frameSection(n);
    const std::string prefix = sidePrefix(side);
    const std::string suffix = side == Side::Off ? "Off" : "Def";
    bool started = false;
    for (int i = 0; i < kMaxPlayers; ++i) {
        const std::string index = std::to_string(i);
        std::string position = file.readProfileRaw(section, positionKey(side, i), kPositionBuffer);
        std::size_t comma = position.find(',');
        if (position.empty() || comma == std::string::npos) {
            continue;
        }
        std::optional<double> x = numericToken(std::string_view(position).substr(0, comma));
        std::optional<double> y = numericToken(std::string_view(position).substr(comma + 1));
        if (!x || !y) {
            continue;
        }
        PlayerRecord player;
        player.x = toCoordinate(*x);
        player.y = toCoordinate(*y);
        player.skin = file.readProfileInt("Config", "skin" + suffix + index, 0);
        player.body = toInt16Field(file.readProfileInt(section, "body" + suffix + index, 0));
        player.angle = toInt16Field(file.readProfileInt(section, "angle" + suffix + index, 0));
        player.txt = file.readProfileString("Config", "txt" + prefix + index, kLabelBuffer);
        if (player.txt.empty()) {
            continue;
        }
        addRecord(list, started, player);
    }
}

void readPathsImpl(const ProfileAccess& file, int n, const std::string& keyPrefix, int lastOwner,
                   CurveList& list) {
    const std::string section = frameSection(n);
    bool holding = hasCurves(list);
    std::string storage;
    for (int i = 0; i <= lastOwner; ++i) {
        const ProfileAccess::ListView value =
            file.readListView(section, keyPrefix + std::to_string(i) + "curve", storage);
        if (value.text.empty()) {
            continue;
        }
        const auto owner = static_cast<std::uint8_t>(i);
        std::optional<std::size_t> target; // the record of owner i once known
        bool firstOfList = false;          // this key's first x took entry 0
        bool created = false;              // this key appended the record
        bool pendingX = false;             // the last number read was an x
        std::size_t pointsAdded = 0;
        std::vector<Point>* points = nullptr; // the points of the record once known
        forEachNumericToken(value.text, [&](double number, std::string_view) {
            const float v = toCoordinate(number);
            if (pendingX) {
                points->back().y = v;
                pendingX = false;
                return true;
            }
            if (points != nullptr) {
                if (static_cast<int>(points->size()) >= kMaxPoints) {
                    return false;
                }
                points->push_back(Point{v, 0.0f});
            } else if (!holding) {
                list.assign(1, CurvePath{});
                list[0].owner = owner;
                list[0].pts[0] = Point{v, 0.0f};
                target = 0;
                holding = true;
                firstOfList = true;
                points = &list[0].pts;
            } else {
                for (std::size_t k = list.size(); k-- > 0;) {
                    if (list[k].owner == owner) {
                        target = k;
                        break;
                    }
                }
                if (!target) {
                    CurvePath path;
                    path.owner = owner;
                    path.pts.clear();
                    list.push_back(std::move(path));
                    target = list.size() - 1;
                    created = true;
                }
                points = &list[*target].pts;
                if (static_cast<int>(points->size()) >= kMaxPoints) {
                    return false;
                }
                points->push_back(Point{v, 0.0f});
            }
            ++pointsAdded;
            pendingX = true;
            return true;
        });
        // A value cut by the read limit ends on a complete point: an x whose y
        // was cut off is dropped rather than read as a point with y 0.
        if (value.cut && pendingX && target) {
            if (pointsAdded == 1 && firstOfList) {
                clearCurves(list);
                holding = false;
            } else if (pointsAdded == 1 && created) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(*target));
            } else {
                list[*target].pts.pop_back();
            }
        }
    }
}

} // namespace

// The public readers each take one look at the file: the sequence's section
// and "Config" (labels and skins).
std::vector<std::string> sectionsOf(int n) {
    return {frameSection(n), "Config"};
}
std::vector<std::string> readObjectValues(const ProfileAccess& file, int n,
                                          const std::string& prefix) {
    std::vector<std::string> values;
    file.readSession(sectionsOf(n),
                     [&](const ProfileAccess& f) { values = readObjectValuesImpl(f, n, prefix); });
    return values;
}

void readTriangles(const ProfileAccess& file, int n, TriangleList& list) {
    file.readSession(sectionsOf(n), [&](const ProfileAccess& f) { readTrianglesImpl(f, n, list); });
}

void readBalls(const ProfileAccess& file, int n, BallList& list) {
    file.readSession(sectionsOf(n), [&](const ProfileAccess& f) { readBallsImpl(f, n, list); });
}

void readLines(const ProfileAccess& file, int n, LineList& list) {
    file.readSession(sectionsOf(n), [&](const ProfileAccess& f) { readLinesImpl(f, n, list); });
}

void readShadows(const ProfileAccess& file, int n, ShadowList& list) {
    file.readSession(sectionsOf(n), [&](const ProfileAccess& f) { readShadowsImpl(f, n, list); });
}

void readTexts(const ProfileAccess& file, int n, TextList& list) {
    file.readSession(sectionsOf(n), [&](const ProfileAccess& f) { readTextsImpl(f, n, list); });
}

void readPlayers(const ProfileAccess& file, int n, Side side, PlayerList& list) {
    file.readSession(sectionsOf(n),
                     [&](const ProfileAccess& f) { readPlayersImpl(f, n, side, list); });
}

void readPaths(const ProfileAccess& file, int n, const std::string& keyPrefix, int lastOwner,
               CurveList& list) {
    file.readSession({frameSection(n)}, [&](const ProfileAccess& f) {
        readPathsImpl(f, n, keyPrefix, lastOwner, list);
    });
}

} // namespace tf
