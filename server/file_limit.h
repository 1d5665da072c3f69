#pragma once
// The process's limit on open files, which bounds how many clients can be
// connected at once.

// Raises the soft limit to the hard one; returns the limit now in force, or
// -1 when it cannot be known.
long long raise_file_limit();
// The limit in force, or -1.
long long open_file_limit();

// Descriptors kept for the database, the listener, logs and the event loop.
inline constexpr long long kReservedFiles = 32;
