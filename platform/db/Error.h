#pragma once

#include <stdexcept>
#include <string>

namespace db {

// What every failing database operation throws: the engine's result code, its
// extended code and its own message, with a line of context in front
// ("cannot open BREVOLT.MDB: unable to open database file").
class Error : public std::runtime_error {
public:
    Error(const std::string& context, int code, int extended_code, std::string engine_message);

    // A refusal of this layer itself (misuse, an unknown table or sort column):
    // result code SQLITE_MISUSE, the message is ours.
    static Error misuse(const std::string& message);

    int code() const { return m_code; }
    // The file is held by another connection (locked or busy) and the wait
    // for it ran out.
    bool is_busy() const;
    int extended_code() const { return m_extended_code; }
    const std::string& engine_message() const { return m_engine_message; }

private:
    int m_code { 0 };
    int m_extended_code { 0 };
    std::string m_engine_message;
};

}
