#pragma once
// Which path a file command acts on, from what the candidate list and the folder tree
// hold when it runs.

#include <QString>

namespace tvx {

// The candidate list's folder, a separator and the name (the separator also after a
// root folder).
QString CandidatePath(const QString& directory, const QString& name);

// The folder up to its last separator, without a trailing one; the root for a folder
// right below it; empty for an empty path.
QString ParentFolder(const QString& directory);

struct CommandState {
    bool fromCandidatePopup = false; // the candidate list's pop-up menu ran the command
    bool listFocused = false;
    bool treeFocused = false;
    bool treeBelowRoot = false;      // the tree's selected node is a volume or a folder
    QString chosenName;              // empty: no chosen candidate
    QString directory;               // the candidate list's folder
    QString treePath;                // the tree's current path
};

struct ExploreTarget {
    QString path;
    bool select = false; // show the item selected in its folder; else open the folder
};

// "&Explore Here": an item to select, or a folder to open. `exists` tells whether a
// candidate is still on the disk; one that is not gives way to its folder.
ExploreTarget ChooseExploreTarget(const CommandState& state, bool (*exists)(const QString&));

// "Properties...": the tree's folder when the tree has the focus and a folder there is
// selected, else the candidate (or the list's folder without one); empty when there is
// nothing to show.
QString ChoosePropertiesTarget(const CommandState& state);

// Open With Notepad asks first for a file above this size.
inline constexpr unsigned long long kEditorSizeLimit = 524288;

} // namespace tvx
