#pragma once
// The messages of a preview or a rename run other than the input checks.

#include "rename/rename_texts.h"
#include "rename/run_checks.h"

namespace tvx {

void ShowNoFilterChosen(const TextLookup& lookup);
void ShowNoCandidates(const TextLookup& lookup);
void ShowOwnFileRefused(const TextLookup& lookup, RunKind kind);
void ShowRenameFailures(const TextLookup& lookup, int failures);
// "The folder has changed since the preview ..." answered with Yes.
bool AskFolderChanged(const TextLookup& lookup);

// The status bar texts: "%d item(s) will be renamed." / "Renamed %d item(s)." or,
// for 0, "No match found for renaming."; a preview with rows the run will fail or skip says how many.
std::u16string PreviewStatus(const TextLookup& lookup, int rows, int faults);
std::u16string RunStatus(const TextLookup& lookup, int renamed);
// UpdateRenameNow: "No item selected." or "%d item(s) will be renamed.".
std::u16string CheckedStatus(const TextLookup& lookup, int checked, int faults);

} // namespace tvx
