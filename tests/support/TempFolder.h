#pragma once

#include <filesystem>

namespace pktest {

// A fresh, empty folder under the system's temporary folder that is the
// working directory while this object lives; afterwards the previous working
// directory is restored and the folder removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};

}
