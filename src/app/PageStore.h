#pragma once
// Where the settings pages keep what they showed when they closed, between runs: one small text
// per page (model and page kind), by name. FilePageStore (platform/) keeps them as files in
// the program's settings folder; tests keep them in memory.

#include <map>
#include <optional>
#include <string>

namespace qm::app {

class PageStore {
public:
    virtual ~PageStore() = default;
    // The text kept under `name`; nullopt when there is none or it cannot be read (a page then
    // opens as it always did).
    virtual std::optional<std::string> load(const std::string& name) = 0;
    // Replaces the text under `name` whole, or leaves it as it was; false with `error` (where,
    // and why) when it could not be saved.
    virtual bool save(const std::string& name, const std::string& text, std::string& error) = 0;
};

// A store in memory, for tests: it can be told to fail every save.
class MemoryPageStore : public PageStore {
public:
    std::optional<std::string> load(const std::string& name) override {
        const auto it = texts.find(name);
        if (it == texts.end()) return std::nullopt;
        return it->second;
    }
    bool save(const std::string& name, const std::string& text, std::string& error) override {
        if (failSaves) {
            error = name + ": the store refused it";
            return false;
        }
        texts[name] = text;
        return true;
    }

    std::map<std::string, std::string> texts;
    bool failSaves = false;
};

}  // namespace qm::app
