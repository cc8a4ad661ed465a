#pragma once

namespace db::detail {

class QueryRecordset;

// Every read-only record set of the process that still reads its rows
// straight from the engine. Such a record set may hold a read lock on the
// file, which would keep any connection of this program from writing; and
// its rows must stay as they stood when it was opened. So before anything is
// written, every one of them first copies its rows into memory
// (settle_live_queries). One thread, as the whole program.
void add_live_query(QueryRecordset* query);
void remove_live_query(QueryRecordset* query);
void settle_live_queries();

}
