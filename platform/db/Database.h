#pragma once

#include "platform/db/Param.h"

#include <memory>
#include <string>

struct sqlite3;

namespace db {

class Recordset;

// One open database file, shared between the record sets opened on it (each
// holds it alive). Not copyable. Every failure throws db::Error.
class Database : public std::enable_shared_from_this<Database> {
    struct Passkey { };

public:
    // Opens an existing database file for reading and writing, shared with
    // other programs. Never creates it: a missing file is an Error and no file
    // appears. A file that is not a database is refused here, not later. When
    // another program holds the file locked the open waits about two seconds,
    // then fails.
    static std::shared_ptr<Database> open(const std::string& path);

    // Opens an existing database file for reading only: nothing this object
    // does writes the file or its -wal and -shm files' logs back into it (a
    // file in WAL mode keeps its pending log). Never creates it. A file held
    // locked by another program fails after the same wait as open().
    static std::shared_ptr<Database> open_read_only(const std::string& path);

    // Makes a new, empty database file; refuses a path where a file exists.
    // For the sample writer and the tests, which then add the tables.
    static std::shared_ptr<Database> create(const std::string& path);

    Database(Passkey, std::string path, sqlite3* handle);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::string& path() const { return m_path; }
    bool is_open() const { return m_handle != nullptr; }

    // Lets go of the file. Record sets opened on this database refuse every
    // further use; closing twice does nothing.
    void close();

    // The whole of one table of the file ("SELECT * FROM name;"), updatable.
    // `name` is taken as a name, never as SQL text: a table the file does not
    // hold, and the engine's own tables ("sqlite_..."), throw Error.
    std::shared_ptr<Recordset> open_table(const std::string& name);

    // How a query's rows are walked. Again: every row reached is kept, so the
    // record set can be walked again from its first row (the name lists).
    // Once: a single walk from the first row to the end (the fills); the rows
    // are read from the engine as it moves and not kept, and move_first
    // after the first move is refused. Either way a write while the walk is
    // unfinished keeps the rows still to come, so the walk goes on through
    // the rows as they stood when the query was opened.
    enum class Walk { Again, Once };

    // The rows of one SELECT, read-only, with a value for each `?` in `sql`.
    std::shared_ptr<Recordset> open_query(const std::string& sql, const Params& params = {}, Walk walk = Walk::Again);

    // Runs one statement that returns no rows; returns the number of rows it
    // inserted, changed or deleted.
    int execute(const std::string& sql, const Params& params = {});

    // The engine's connection, for this layer's own classes.
    sqlite3* handle() const { return m_handle; }

private:
    static std::shared_ptr<Database> connect(const std::string& path, int flags);

    std::string m_path;
    sqlite3* m_handle { nullptr };
};

}
