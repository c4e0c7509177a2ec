#pragma once
// Opening a web or mail link in the user's browser or mail program.

class QString;

namespace vcl {

// Hands the link to the desktop, which opens it with the user's own program; returns at once
// and reports nothing: whatever the desktop shows is its own.
void ShellOpen(const QString& link);

} // namespace vcl
