#include "tests/support/Fixture.h"

#include "data/modData.h"
#include "platform/db/Database.h"

namespace pktest {

void Fixture::SetUp()
{
    m_folder = std::make_unique<TempFolder>();
    pk::reset_program_state();
}

void Fixture::TearDown()
{
    // The program-wide record sets hold the file open: let go first.
    pk::reset_program_state();
    m_folder.reset();
}

void Fixture::write_database(const Tables& tables)
{
    std::filesystem::remove(database_path());
    sample::write_database(database_path().string(), tables);
}

void Fixture::write_sample_database()
{
    std::filesystem::remove(database_path());
    sample::write_sample(database_path().string());
}

std::vector<Row> Fixture::rows(std::string_view table) const
{
    auto database = db::Database::open(database_path().string());
    return sample::read_rows(*database, table);
}

std::vector<std::string> Fixture::names(std::string_view table, int ordinal) const
{
    std::vector<std::string> out;
    for (const Row& row : rows(table)) {
        switch (ordinal) {
        case 0:
            out.push_back(row.league);
            break;
        case 1:
            out.push_back(row.team);
            break;
        case 2:
            out.push_back(row.player);
            break;
        case 16:
            out.push_back(row.address);
            break;
        case 17:
            out.push_back(row.home_phone);
            break;
        case 18:
            out.push_back(row.work_phone);
            break;
        default:
            ADD_FAILURE() << "field " << ordinal << " holds no name";
            return out;
        }
    }
    return out;
}

}
