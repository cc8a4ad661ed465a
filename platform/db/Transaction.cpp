/*
 * Ties BEGIN, COMMIT and ROLLBACK to an object's lifetime, with m_done telling the destructor
 * whether a change is left to undo.
 */
#include "platform/db/Transaction.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/detail/LiveQueries.h"
#include "platform/db/detail/Statement.h"

#include <sqlite3.h>

namespace db {

Transaction::Transaction(Database& database)
    : m_database(database)
{
    if (!m_database.is_open())
        throw Error::misuse("the database " + m_database.path() + " is closed");
    // Must come before BEGIN, so that unfinished record sets copy their remaining rows before
    // anything changes.
    detail::settle_live_queries();
    detail::Statement begin(m_database.handle(), "BEGIN IMMEDIATE;");
    begin.run();
}

Transaction::~Transaction()
{
    if (m_done || !m_database.is_open())
        return;
    // Never throws: a failed rollback leaves the engine to undo the change
    // when the connection closes.
    sqlite3_exec(m_database.handle(), "ROLLBACK;", nullptr, nullptr, nullptr);
}

void Transaction::commit()
{
    if (m_done)
        throw Error::misuse("the transaction has already ended");
    detail::Statement end(m_database.handle(), "COMMIT;");
    end.run();
    // Reached only when COMMIT succeeded: if it throws, the destructor still rolls back.
    m_done = true;
}

}
