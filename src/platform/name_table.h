#pragma once
// A table of names and their values, both views of text kept alive elsewhere,
// looked up by a name without regard to ASCII letter case (NameHash,
// NameEqual); the first value added for a name stays. The entries sit in one
// array, so filling a table of a known size costs one allocation.

#include "platform/name_hash.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace tf::profile {

class NameTable {
public:
    explicit NameTable(std::size_t expected = 0) { resize(expected); }

    // Adds the name unless the table has it already.
    void add(std::string_view name, std::string_view value) {
        if (2 * (m_count + 1) > m_slots.size()) {
            resize(m_count + 1);
        }
        Slot& slot = m_slots[slotOf(name)];
        if (!slot.used) {
            slot = Slot{name, value, true};
            ++m_count;
        }
    }

    // The value of the name; null when the table has no such name.
    const std::string_view* find(std::string_view name) const {
        const Slot& slot = m_slots[slotOf(name)];
        return slot.used ? &slot.value : nullptr;
    }

private:
    struct Slot {
        std::string_view name;
        std::string_view value;
        bool used = false;
    };

    // The slot that holds the name, or the empty one where it would go.
    std::size_t slotOf(std::string_view name) const {
        const std::size_t mask = m_slots.size() - 1;
        const std::size_t hash = NameHash{}(name);
        std::size_t at = hash & mask;
        while (m_slots[at].used && !NameEqual{}(m_slots[at].name, name)) {
            at = (at + 1) & mask;
        }
        return at;
    }

    // Room for at least `entries` names at most half full; the entries stay.
    void resize(std::size_t entries) {
        std::size_t size = 8;
        while (size < 2 * entries) {
            size *= 2;
        }
        if (size <= m_slots.size()) {
            return;
        }
        std::vector<Slot> old = std::move(m_slots);
        m_slots.assign(size, Slot{});
        for (const Slot& slot : old) {
            if (slot.used) {
                m_slots[slotOf(slot.name)] = slot;
            }
        }
    }

    std::vector<Slot> m_slots;
    std::size_t m_count = 0;
};

} // namespace tf::profile
