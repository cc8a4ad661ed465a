// The program started where BREVOLT.MDB is missing or unusable: it says so,
// naming the file and the folder, ends with a failure status and leaves the
// folder as it found it.

#include "platform/db/Database.h"
#include "tests/support/Fixture.h"
#include "tools/sample/SampleDatabase.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The program beside this test's build: the nearest folder up from the test
// executable that holds `pennantkeeper`.
std::optional<fs::path> program_path()
{
    std::error_code ec;
    fs::path dir = fs::read_symlink("/proc/self/exe", ec).parent_path();
    for (; !ec && !dir.empty(); dir = dir.parent_path()) {
        const fs::path candidate = dir / "pennantkeeper";
        if (fs::is_regular_file(candidate))
            return candidate;
        if (dir == dir.root_path())
            break;
    }
    return std::nullopt;
}

std::set<std::string> listing(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

std::string read_all(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

struct ProgramRun {
    int status { -1 };
    std::string error_output;
};

class MissingDatabaseTest : public pktest::Fixture {
protected:
    // Runs the program in the test's folder, its error output kept outside it.
    ProgramRun run_program()
    {
        const auto program = program_path();
        if (!program) {
            ADD_FAILURE() << "pennantkeeper is not built beside the tests";
            return {};
        }
        const fs::path errors = fs::temp_directory_path() / ("pk_start_" + std::to_string(::getpid()) + ".txt");
        const std::string command = "cd '" + folder().string() + "' && QT_QPA_PLATFORM=offscreen timeout 30 '"
            + program->string() + "' 2> '" + errors.string() + "'";
        const int raw = std::system(command.c_str());
        ProgramRun run;
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.error_output = read_all(errors);
        fs::remove(errors);
        return run;
    }
};

struct Case {
    const char* what;
    std::function<void(const fs::path& database)> prepare;
};

TEST_F(MissingDatabaseTest, RefusesToStartAndLeavesTheFolderAsItWas)
{
    const Case cases[] {
        { "no file", [](const fs::path&) { } },
        { "not a database", [](const fs::path& file) { std::ofstream(file) << "League standings, 1996\n"; } },
        { "a table missing", [](const fs::path& file) {
             auto database = db::Database::create(file.string());
             sample::create_tables(*database);
             database->execute("DROP TABLE COACH;");
         } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : fs::directory_iterator(folder()))
            fs::remove_all(entry.path());
        c.prepare(database_path());
        const auto before = listing(folder());
        const std::string content = fs::exists(database_path()) ? read_all(database_path()) : "";

        const ProgramRun run = run_program();

        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.status, 124) << "the program did not end by itself";
        EXPECT_NE(run.error_output.find("BREVOLT.MDB"), std::string::npos) << run.error_output;
        EXPECT_NE(run.error_output.find(folder().string()), std::string::npos) << run.error_output;
        EXPECT_EQ(listing(folder()), before);
        if (fs::exists(database_path())) {
            EXPECT_EQ(read_all(database_path()), content);
        }
    }
}

}
