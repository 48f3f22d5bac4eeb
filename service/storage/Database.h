#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Bytes.h"

struct sqlite3;
struct sqlite3_stmt;

namespace quorvo::service {

/// A statement whose parameters are bound, and the row it stands on. Columns count from 0.
class Query {
public:
    /// Moves to the next row; false when there is none.
    bool next();
    std::int64_t number(int column) const;
    int integer(int column) const { return static_cast<int>(number(column)); }
    std::string text(int column) const;
    Bytes bytes(int column) const;

private:
    friend class Database;
    Query(sqlite3* connection, const char* sql);
    void bind(std::int64_t value);
    void bind(std::string_view value);
    void bind(ByteView value);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
    int bound_ = 0;
};

/// The service's SQLite file, for one thread at a time. Every failure is a std::runtime_error.
class Database {
public:
    /// Creates the file and its tables if need be.
    explicit Database(const std::filesystem::path& file);

    /// The SQL is a literal, so outside text can reach it only as a parameter.
    template <std::size_t Size, class... Values>
    Query query(const char (&sql)[Size], const Values&... values) {
        Query query(connection_.get(), sql);
        (query.bind(values), ...);
        return query;
    }

    /// Runs a statement that yields no rows; true when it changed any.
    template <std::size_t Size, class... Values>
    bool run(const char (&sql)[Size], const Values&... values) {
        query(sql, values...).next();
        return changed();
    }

    /// What happens during its life is undone unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        ~Transaction();
        void commit();

    private:
        Database& database_;
    };

    /// Rows changed since the file was opened.
    std::int64_t totalChanges() const;

private:
    void script(const char* sql);
    bool changed() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace quorvo::service
