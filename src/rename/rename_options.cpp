/*
 * Turns combo item indexes into a rename scope and range through explicit switches rather than
 * casts, so an index outside the enums, such as -1 or 7, falls to the default case.
 */
#include "rename/rename_options.h"

namespace tvx {

RenameScope ScopeFromItemIndex(int itemIndex, bool directoryMode)
{
    if (directoryMode) return RenameScope::NameAndExtension;
    switch (itemIndex) {
    case 1: return RenameScope::NameAndExtension;
    case 2: return RenameScope::ExtensionOnly;
    default: return RenameScope::NameOnly;
    }
}

RenameRange RangeFromItemIndex(int itemIndex)
{
    switch (itemIndex) {
    case 1: return RenameRange::LastMatchOnly;
    case 2: return RenameRange::AllMatches;
    case 3: return RenameRange::AllExceptFirstAndLast;
    default: return RenameRange::FirstMatchOnly;
    }
}

} // namespace tvx
