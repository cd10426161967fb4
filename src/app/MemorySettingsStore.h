#pragma once
// A settings store held in memory, for tests: it can be told to be unavailable, to fail
// reading a value, or to fail every write.

#include <map>
#include <optional>
#include <set>

#include "app/SettingsStore.h"

namespace qm::app {

class MemorySettingsStore : public SettingsStore {
public:
    Read read(Key key) override {
        if (!exists || unavailable) return {Status::KeyUnavailable, 0};
        auto it = values.find(key);
        if (it == values.end() || unreadable.count(key)) return {Status::Missing, 0};
        return {Status::Found, it->second & 0xFFFF, it->second};
    }
    bool write(Key key, uint32_t value) override {
        if (!exists || unavailable || failWrites) return false;
        values[key] = value & 0xFFFF;
        ++writes[key];
        return true;
    }
    bool create() override {
        if (unavailable) return false;
        exists = true;
        return true;
    }
    bool companyPresent() override { return exists && !unavailable && company.has_value(); }
    bool writeCompany() override {
        if (!exists || unavailable || failWrites) return false;
        company = kCompanyName;
        return true;
    }
    std::string blockedPlace() override { return blocked; }

    std::optional<uint32_t> value(Key key) const {
        auto it = values.find(key);
        return it == values.end() ? std::nullopt : std::optional<uint32_t>(it->second);
    }

    bool exists = false;       // the store has been created
    bool unavailable = false;  // cannot be opened or created at all
    bool failWrites = false;
    std::set<Key> unreadable;
    std::map<Key, uint32_t> values;
    std::map<Key, int> writes;
    std::optional<std::string> company;
    std::string blocked;  // what blockedPlace() says
};

}  // namespace qm::app
