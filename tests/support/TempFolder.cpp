/*
 * Makes a uniquely named folder, enters it, and on destruction steps back out before deleting it.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace pktest {

TempFolder::TempFolder()
    : m_previous(std::filesystem::current_path())
{
    std::string pattern = (std::filesystem::temp_directory_path() / "pennantkeeper-test-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    m_path = pattern;
    std::filesystem::current_path(m_path);
}

TempFolder::~TempFolder()
{
    // Errors are dropped because a destructor must not throw.
    std::error_code ignored;
    std::filesystem::current_path(m_previous, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

}
