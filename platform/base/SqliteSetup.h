#pragma once
// Process-wide SQLite settings, applied once before the first connection opens. Every place that opens
// a database calls PrepareSqlite() first.
//
// SQLite keeps allocation statistics by default, and to keep them it takes one process-wide mutex on
// every allocation of every connection. Threads that each use their own connection (the title server's
// readers and writer) then queue on that one lock, and a thread that finds it taken sleeps. Nothing here
// reads those statistics, so they are turned off.
namespace wr {
// True when the settings are in force: false only when something initialised SQLite before the first
// call (SQLite then runs with its defaults, which are correct, only slower under contention).
bool PrepareSqlite();
}  // namespace wr
