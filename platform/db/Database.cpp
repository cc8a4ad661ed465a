#include "platform/db/Database.h"

#include "platform/db/Error.h"
#include "platform/db/detail/LiveQueries.h"
#include "platform/db/detail/QueryRecordset.h"
#include "platform/db/detail/Statement.h"
#include "platform/db/detail/TableRecordset.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

namespace db {

namespace {

// Long enough to ride out another program's short write, short enough that a
// file held locked gives an error rather than a frozen window.
constexpr int kBusyTimeoutMs = 2000;

// The engine keeps its own tables under names that begin so.
constexpr std::string_view kEnginePrefix = "sqlite_";

bool is_engine_table(const std::string& name)
{
    if (name.size() < kEnginePrefix.size())
        return false;
    return std::equal(kEnginePrefix.begin(), kEnginePrefix.end(), name.begin(),
        [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

}

Database::Database(Passkey, std::string path, sqlite3* handle)
    : m_path(std::move(path))
    , m_handle(handle)
{
}

Database::~Database()
{
    close();
}

std::shared_ptr<Database> Database::connect(const std::string& path, int flags)
{
    sqlite3* handle = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
        int extended = handle ? sqlite3_extended_errcode(handle) : rc;
        sqlite3_close(handle);
        throw Error("cannot open " + path, rc & 0xff, extended, message);
    }
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    // The last connection to close merges a WAL file's log into the file
    // unless told not to; a reader must leave both as they are.
    if (flags & SQLITE_OPEN_READONLY)
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    auto database = std::make_shared<Database>(Passkey {}, path, handle);

    // Reading the schema is what tells a database from any other file.
    try {
        detail::Statement check(handle, "SELECT count(*) FROM sqlite_master;");
        check.step();
    } catch (const Error& e) {
        throw Error("cannot open " + path, e.code(), e.extended_code(), e.engine_message());
    }
    return database;
}

// The program runs on one thread and each connection stays on it: the
// engine's own locking around every call would be cost without use.
std::shared_ptr<Database> Database::open(const std::string& path)
{
    return connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
}

std::shared_ptr<Database> Database::open_read_only(const std::string& path)
{
    return connect(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
}

std::shared_ptr<Database> Database::create(const std::string& path)
{
    std::error_code ignored;
    if (std::filesystem::exists(path, ignored))
        throw Error("cannot create " + path, SQLITE_CANTOPEN, SQLITE_CANTOPEN, "a file of that name exists");
    return connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
}

void Database::close()
{
    if (!m_handle)
        return;
    // Statements still held by record sets keep their read locks until they
    // are reset; reset them so the file is free at once. They are finalized
    // with their record sets.
    for (sqlite3_stmt* s = sqlite3_next_stmt(m_handle, nullptr); s; s = sqlite3_next_stmt(m_handle, s))
        sqlite3_reset(s);
    sqlite3_close_v2(m_handle);
    m_handle = nullptr;
}

std::shared_ptr<Recordset> Database::open_table(const std::string& name)
{
    if (is_engine_table(name))
        throw Error::misuse("\"" + name + "\" is one of the engine's own tables");
    if (!is_open())
        throw Error::misuse("the database " + m_path + " is closed");
    return std::make_shared<detail::TableRecordset>(shared_from_this(), name);
}

std::shared_ptr<Recordset> Database::open_query(const std::string& sql, const Params& params, Walk walk)
{
    if (!is_open())
        throw Error::misuse("the database " + m_path + " is closed");
    return std::make_shared<detail::QueryRecordset>(shared_from_this(), sql, params, walk);
}

int Database::execute(const std::string& sql, const Params& params)
{
    if (!is_open())
        throw Error::misuse("the database " + m_path + " is closed");
    detail::settle_live_queries();
    detail::Statement statement(m_handle, sql);
    statement.bind(params);
    statement.run();
    return sqlite3_changes(m_handle);
}

}
