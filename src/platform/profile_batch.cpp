#include "platform/profile_batch.h"

#include "platform/profile_store.h"

#include <utility>

namespace tf {

namespace {

// The same text the C string of a one-by-one call would carry.
std::string_view upToNul(const std::string& text) {
    return std::string_view(text).substr(0, text.find('\0'));
}

} // namespace

ProfileBatch::ProfileBatch(std::string fileName) : m_fileName(std::move(fileName)) {}

void ProfileBatch::write(const std::string& section, const std::string& key,
                         std::optional<std::string> value) {
    m_ops.push_back(Op{section, key, std::move(value)});
}

void ProfileBatch::deleteSection(const std::string& section) {
    m_ops.push_back(Op{section, std::nullopt, std::nullopt});
}

ProfileResult ProfileBatch::apply(const profile::EditHooks& hooks) {
    if (m_ops.empty()) {
        return {};
    }
    std::vector<profile::Edit> edits;
    edits.reserve(m_ops.size());
    for (const Op& op : m_ops) {
        std::string error;
        auto edit = profile::makeEdit(
            upToNul(op.section),
            op.key ? std::optional<std::string_view>(upToNul(*op.key)) : std::nullopt,
            op.value ? std::optional<std::string_view>(upToNul(*op.value)) : std::nullopt, error);
        if (!edit) {
            return {false, error};
        }
        edits.push_back(std::move(*edit));
    }
    std::string error =
        profile::ProfileStore::instance().modify(std::string(upToNul(m_fileName)), edits, hooks);
    if (!error.empty()) {
        return {false, std::move(error)};
    }
    m_ops.clear();
    return {};
}

} // namespace tf
