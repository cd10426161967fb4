#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qm::core::test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // The name in the folder, joined as the writer joins it.
    std::string file(const std::string& name) const;
    std::vector<std::string> names() const;  // sorted

private:
    std::string path_;
};

// A new, empty folder under the system's temporary folder, named prefix + a random number.
std::string makeFreshFolder(const std::string& prefix);

std::vector<uint8_t> readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);
// Number of open file descriptors (on Windows: handles) of this process.
std::size_t openDescriptorCount();

}  // namespace qm::core::test
