#pragma once
// Groups of shapes drawn in one colour, remembered whole as runs of pixels.
//
// A repaint draws every line of a sequence again, piece by piece, though most
// of them have not changed since the last repaint. A group (a whole line with
// its dashes, waves and end marker) paints each pixel it covers in its one
// colour whatever was there, so what it does to an image is the set of pixels
// it covers: kept as runs along the rows, written back in one pass. The store
// holds the runs and the drawing state the group left; the surface decides
// what a group's key holds and when it is recorded (picture_surface.h).

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tf::detail {

// The surface's drawing state that a group may change, as plain numbers.
struct InkState {
    double curX = 0;
    double curY = 0;
    std::int32_t fore = 0;
    std::int32_t fill = 0;
    std::int32_t fillStyle = 0;
    std::int32_t drawWidth = 1;
    std::int32_t drawStyle = 0;

    bool operator==(const InkState&) const = default;
};

class InkGroups {
public:
    // Pixels start to start + length - 1, counted along the image's rows
    // (row * pixels per line + column).
    struct Run {
        std::uint32_t start = 0;
        std::uint32_t length = 0;
    };
    enum class Stage {
        Seen,     // drawn once: recorded when it comes again
        Recorded, // its runs and the state it leaves are known
        Refused,  // could not be recorded: always drawn
    };
    struct Group {
        Stage stage = Stage::Seen;
        std::vector<Run> runs;
        InkState after;
    };

    // Past this many groups those not recorded are dropped, and past either
    // many recorded groups or runs in all the store starts afresh.
    static constexpr std::size_t kMostGroups = 8192;
    static constexpr std::size_t kMostRuns = std::size_t{1} << 20;
    // A group of more runs is not kept.
    static constexpr std::size_t kMostGroupRuns = std::size_t{1} << 16;

    // None when the key was never given.
    const Group* find(const std::string& key) const;
    void markSeen(const std::string& key);
    void refuse(const std::string& key);
    const Group& keep(const std::string& key, std::vector<Run> runs, const InkState& after);

    void clear();
    std::size_t size() const { return m_groups.size(); }
    std::size_t runCount() const { return m_runs; }

private:
    Group& slot(const std::string& key, std::size_t runs);

    std::unordered_map<std::string, Group> m_groups;
    std::size_t m_runs = 0;
};

} // namespace tf::detail
