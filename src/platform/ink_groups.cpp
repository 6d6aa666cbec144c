/*
 * Keeps the store of ink groups bounded as groups move through their stages. Every write goes
 * through slot, which makes room before it hands back a group. When a new key would pass
 * kMostGroups, the groups that are not recorded are dropped first; if that is not enough, or the
 * run total would pass kMostRuns, the whole store is cleared. slot also takes the group's old runs
 * off m_runs, so keep adds only the new count.
 */
#include "platform/ink_groups.h"

namespace tf::detail {

const InkGroups::Group* InkGroups::find(const std::string& key) const {
    const auto found = m_groups.find(key);
    return found == m_groups.end() ? nullptr : &found->second;
}

InkGroups::Group& InkGroups::slot(const std::string& key, std::size_t runs) {
    auto found = m_groups.find(key);
    const std::size_t held = found == m_groups.end() ? 0 : found->second.runs.size();
    // Only a key not yet stored can push the group count over.
    bool full = found == m_groups.end() && m_groups.size() >= kMostGroups;
    if (full) {
        // Groups seen once (a line being dragged makes a new one each
        // repaint) go first; the recorded ones stay while they fit.
        std::erase_if(m_groups,
                      [](const auto& entry) { return entry.second.stage != Stage::Recorded; });
        full = m_groups.size() >= kMostGroups;
    }
    // The total after this key's held runs are replaced: with 1,048,000 in all, 500 of them this
    // key's, and 1,000 new, it is 1,048,500, still within kMostRuns (1,048,576).
    if (full || m_runs - held + runs > kMostRuns) {
        clear();
    }
    // Looked up again because erase_if or clear may have erased the entry the earlier iterator
    // pointed at.
    found = m_groups.find(key);
    if (found == m_groups.end()) {
        found = m_groups.emplace(key, Group{}).first;
    }
    m_runs -= found->second.runs.size();
    return found->second;
}

void InkGroups::markSeen(const std::string& key) {
    Group& group = slot(key, 0);
    // Back to a fresh Seen group with no runs; slot has already taken its old runs off the total.
    group = Group{};
}

void InkGroups::refuse(const std::string& key) {
    Group& group = slot(key, 0);
    group = Group{};
    group.stage = Stage::Refused;
}

const InkGroups::Group& InkGroups::keep(const std::string& key, std::vector<Run> runs,
                                        const InkState& after) {
    Group& group = slot(key, runs.size());
    m_runs += runs.size();
    group.stage = Stage::Recorded;
    group.runs = std::move(runs);
    group.after = after;
    return group;
}

void InkGroups::clear() {
    m_groups.clear();
    m_runs = 0;
}

} // namespace tf::detail
