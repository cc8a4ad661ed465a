/*
 * Builds what() from a context and the engine's message.
 */
#include "platform/db/Error.h"

#include <sqlite3.h>

namespace db {

// The base is initialised before the members, so engine_message is read for what() before it is
// moved away.
Error::Error(const std::string& context, int code, int extended_code, std::string engine_message)
    : std::runtime_error(context.empty() ? engine_message : context + ": " + engine_message)
    , m_code(code)
    , m_extended_code(extended_code)
    , m_engine_message(std::move(engine_message))
{
}

bool Error::is_busy() const
{
    return m_code == SQLITE_BUSY || m_code == SQLITE_LOCKED;
}

Error Error::misuse(const std::string& message)
{
    return Error({}, SQLITE_MISUSE, SQLITE_MISUSE, message);
}

}
