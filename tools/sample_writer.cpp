// pennantkeeper-sample PATH: writes the sample database to PATH, which must
// not exist yet.

#include "platform/db/Error.h"
#include "tools/sample/SampleDatabase.h"

#include <cstdio>
#include <exception>
#include <filesystem>

// Turns exceptions from sample::write_sample into a stderr message and exit status 1, shared with
// an existing path; wrong usage gives 2.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: pennantkeeper-sample PATH\n");
        return 2;
    }
    const char* path = argv[1];
    // With this argument a failed lookup yields false instead of throwing outside the try, so the
    // run goes on to write_sample.
    std::error_code ignored;
    if (std::filesystem::exists(path, ignored)) {
        std::fprintf(stderr, "pennantkeeper-sample: %s exists; it is left as it is\n", path);
        return 1;
    }
    try {
        sample::write_sample(path);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pennantkeeper-sample: %s\n", e.what());
        return 1;
    }
    std::printf("wrote %s\n", path);
    return 0;
}
