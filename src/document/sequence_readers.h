#pragma once
// The rules by which a sequence's section is read back into element lists: the
// object-list rule (triangles, balls, lines, shadows, texts), the player rule
// and the path rule. The shown sequence's loadFrame and the animation's own
// readers both use them.
//
// Bounds for damaged files: an object list takes at most kMaxObjects entries,
// a line or path at most kMaxPoints points; the rest of such a file is ignored.

#include "document/element_lists.h"
#include "document/profile_access.h"

#include <string>
#include <string_view>
#include <vector>

namespace tf {

inline constexpr int kMaxObjects = 32767; // the 16-bit index range of the lists
inline constexpr int kMaxPoints = 10000;
inline constexpr int kMaxPlayers = 12;    // indexes 0 to 11 per side
inline constexpr int kMaxBallOwner = 100; // ball paths "ball" 0 to 100 "curve"

// The section of sequence n: "Frame" followed by n.
std::string frameSection(int n);

enum class Side { Off, Def };
// "off" / "def": the key prefix of the side.
const char* sidePrefix(Side side);

// The object-list rule, each resetting its list first. Reading ends at the
// first index whose key is missing or empty; a list that reads no record
// stays the reset entry.
void readTriangles(const ProfileAccess& file, int n, TriangleList& list);
void readBalls(const ProfileAccess& file, int n, BallList& list);
void readLines(const ProfileAccess& file, int n, LineList& list);
void readShadows(const ProfileAccess& file, int n, ShadowList& list);
void readTexts(const ProfileAccess& file, int n, TextList& list);

// The values of the keys prefix 0, prefix 1, ... of sequence n, up to the first
// missing or empty one (at most kMaxObjects), raw and read with the object
// buffer of 7000.
std::vector<std::string> readObjectValues(const ProfileAccess& file, int n,
                                          const std::string& prefix);

// The fields of one "txtPic" value. Every token counts. A value with more than
// ten tokens holds a text with "," in it: the surplus leading tokens are joined
// back into the text with ",". Returns false when the value has no token.
bool parseTextValue(std::string_view value, TextRecord& record);

// The player rule for one side of sequence n: positions, bodies and angles from
// the sequence's section, labels and skins from "Config". The first player
// found replaces the list; the others are appended. A side without any player
// leaves the list exactly as it was.
void readPlayers(const ProfileAccess& file, int n, Side side, PlayerList& list);

// The path rule for the keys keyPrefix i "curve" of sequence n, i from 0 to
// lastOwner, into list (not reset here: the callers reset it). A value cut by
// the read limit loses an unpaired trailing x rather than ending on a made-up
// point.
void readPaths(const ProfileAccess& file, int n, const std::string& keyPrefix, int lastOwner,
               CurveList& list);

} // namespace tf
