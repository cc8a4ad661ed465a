#pragma once

namespace db {

class Database;

// Everything written on `database` while this object lives is one change:
// commit() keeps it, otherwise the destructor takes all of it back. The write
// lock is taken at once, so a file that another program holds gives an Error
// here, before anything is changed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& m_database;
    bool m_done { false };
};

}
