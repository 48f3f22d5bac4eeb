/*
 * Gives the SQL that creates the service's SQLite tables, as one text of several statements, with
 * a version number beside it. `accounts` comes first, and the sessions, games, favourites, weekly
 * downloads, installs and votes refer to its ids. No statement says IF NOT EXISTS, so the text
 * suits an empty database and fails on one that already has these tables.
 */
#pragma once

namespace quorvo::service {

// The SQL below does not write this number into the database.
inline constexpr int schemaVersion = 1;

// SQLite lets a UNIQUE column hold many NULLs, so accounts without an e-mail or a nickname do not
// clash, nor do games without a fingerprint. A second game with the same account and fingerprint
// is refused.
inline constexpr const char* schema = R"sql(
-- A device account has no nickname, e-mail or password; a sample player has only a nickname.
CREATE TABLE accounts (
    id TEXT PRIMARY KEY,
    email TEXT, email_key TEXT UNIQUE, password_hash TEXT,
    nickname TEXT, nickname_key TEXT UNIQUE,
    first_name TEXT, surname TEXT, town TEXT, phone TEXT, imei TEXT,
    created INTEGER NOT NULL,
    has_archive INTEGER NOT NULL DEFAULT 0
) WITHOUT ROWID;

-- A device keeps its name through a registration or a login. `synced` is the last version it was told to catch up to.
CREATE TABLE sessions (
    token_digest TEXT PRIMARY KEY,
    account TEXT NOT NULL REFERENCES accounts,
    device TEXT NOT NULL,
    synced INTEGER NOT NULL DEFAULT 0
) WITHOUT ROWID;

-- `record` is the game in AMF3, as the resynchronisation returns it. A sample player's games have none.
CREATE TABLE games (
    version INTEGER PRIMARY KEY,
    account TEXT NOT NULL REFERENCES accounts,
    week INTEGER NOT NULL,
    score INTEGER NOT NULL,
    right_answers INTEGER NOT NULL,
    mean_right_ms INTEGER NOT NULL,
    longest_run INTEGER NOT NULL,
    device TEXT, fingerprint TEXT, record BLOB,
    UNIQUE (account, fingerprint)
);
CREATE INDEX games_by_week ON games (week);

CREATE TABLE sample_weeks (week INTEGER PRIMARY KEY);

CREATE TABLE favourites (
    account TEXT REFERENCES accounts, favourite TEXT REFERENCES accounts, PRIMARY KEY (account, favourite)
) WITHOUT ROWID;

CREATE TABLE weekly_downloads (
    account TEXT REFERENCES accounts, week INTEGER, PRIMARY KEY (account, week)
) WITHOUT ROWID;

CREATE TABLE installs (account TEXT REFERENCES accounts, pack TEXT, PRIMARY KEY (account, pack)) WITHOUT ROWID;

-- `marks` holds the seven marks, a byte each.
CREATE TABLE votes (
    pub TEXT, account TEXT REFERENCES accounts, marks BLOB NOT NULL, created INTEGER NOT NULL,
    PRIMARY KEY (pub, account)
) WITHOUT ROWID;
)sql";

}  // namespace quorvo::service
