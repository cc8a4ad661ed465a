/*
 * Keeps one process-wide list of record sets still reading from the engine. The list does not own
 * them, so each must leave it before it is destroyed.
 */
#include "platform/db/detail/LiveQueries.h"

#include "platform/db/detail/QueryRecordset.h"

#include <algorithm>
#include <vector>

namespace db::detail {

namespace {

std::vector<QueryRecordset*>& live_queries()
{
    static std::vector<QueryRecordset*> queries;
    return queries;
}

}

void add_live_query(QueryRecordset* query)
{
    live_queries().push_back(query);
}

void remove_live_query(QueryRecordset* query)
{
    auto& queries = live_queries();
    auto it = std::find(queries.begin(), queries.end(), query);
    // A query already off the list is no error: its destructor calls this even after its statement
    // was dropped.
    if (it != queries.end())
        queries.erase(it);
}

void settle_live_queries()
{
    // Settling takes a query off the list, so walk a copy.
    auto queries = live_queries();
    for (QueryRecordset* query : queries)
        query->settle();
}

}
