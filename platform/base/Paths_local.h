#pragma once
// File handling that the preference store shares with the data paths.
#include <filesystem>
#include <string>

namespace wr::Paths {
// Moves a damaged SQLite store and its side files ("-wal", "-shm", "-journal") out of the way, to the
// first name not yet taken of "<file>.corrupt", "<file>.corrupt.2", "<file>.corrupt.3", ..., so an
// earlier backup is never overwritten. Returns the new name of the store; empty if it could not be
// moved (`error` then says why).
std::filesystem::path MoveAsideCorrupt(const std::filesystem::path& file, std::string& error);
}  // namespace wr::Paths
