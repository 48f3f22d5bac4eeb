/*
 * Wraps SQLite so that statements, connection and transactions release themselves and errors
 * become exceptions. A Query is prepared, gets its parameters in order and is then stepped row by
 * row. Opening a Database sets up the connection and creates the tables in a single transaction,
 * so another process sees all of them or none.
 */
#include "service/storage/Database.h"

#include <sqlite3.h>

#include <stdexcept>

#include "service/storage/Schema.h"

namespace quorvo::service {

namespace {

void check(int status) {
    if (status != SQLITE_OK) throw std::runtime_error(std::string("database: ") + sqlite3_errstr(status));
}

}  // namespace

Query::Query(sqlite3* connection, const char* sql) : statement_(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
    statement_.reset(statement);
}

// SQLite counts parameters from 1, hence the increment before use; the order of the calls decides
// which placeholder is filled.
void Query::bind(std::int64_t value) {
    check(sqlite3_bind_int64(statement_.get(), ++bound_, value));
}

void Query::bind(std::string_view value) {
    // A null pointer would bind NULL.
    const char* characters = value.empty() ? "" : value.data();
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's value may go before the query
    // runs.
    check(sqlite3_bind_text64(statement_.get(), ++bound_, characters, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Query::bind(ByteView value) {
    check(sqlite3_bind_blob64(statement_.get(), ++bound_, value.data(), value.size(), SQLITE_TRANSIENT));
}

// Both a row and the normal end are successes; any other status throws.
bool Query::next() {
    const int status = sqlite3_step(statement_.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE) check(status);
    return status == SQLITE_ROW;
}

std::int64_t Query::number(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

std::string Query::text(int column) const {
    const Bytes characters = bytes(column);
    return {characters.begin(), characters.end()};
}

// NULL and an empty value both come back as empty, since the length is then 0.
Bytes Query::bytes(int column) const {
    const auto* first = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_.get(), column));
    return {first, first + sqlite3_column_bytes(statement_.get(), column)};
}

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    // Takes ownership before the check, because a failed open can still leave a handle to close.
    connection_.reset(connection);
    check(status);
    // Two copies of the app may share the file.
    sqlite3_busy_timeout(connection, 5000);
    // The log stays beside the file at the end, so that stopping waits for no disk.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // These come before the transaction: inside one, SQLite ignores the foreign key setting and
    // refuses to switch to WAL.
    script("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 200; PRAGMA foreign_keys = ON");

    // Takes the write lock before the version is read, so two processes opening a new file cannot
    // both create the tables.
    Transaction transaction(*this);
    // The lambda ends the reading statement before the scripts and the commit run.
    const int version = [this] {
        Query stored = query("PRAGMA user_version");
        stored.next();
        return stored.integer(0);
    }();
    if (version > schemaVersion) throw std::runtime_error("database: written by a later version of the service");
    // A new SQLite file has version 0.
    if (version == 0) {
        script(schema);
        script(("PRAGMA user_version = " + std::to_string(schemaVersion)).c_str());
    }
    transaction.commit();
}

void Database::script(const char* sql) {
    check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

// Tells of the latest insert, update or delete on the connection, so it must be asked straight
// after the statement.
bool Database::changed() const {
    return sqlite3_changes(connection_.get()) > 0;
}

std::int64_t Database::totalChanges() const {
    return sqlite3_total_changes64(connection_.get());
}

// SQLite does not nest BEGIN, so a second Transaction during the life of one throws.
Database::Transaction::Transaction(Database& database) : database_(database) {
    database_.script("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    sqlite3* connection = database_.connection_.get();
    // Autocommit is back on after a commit, which leaves nothing to undo. The rollback's status is
    // ignored, as a destructor must not throw.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::commit() {
    database_.script("COMMIT");
}

}  // namespace quorvo::service
