/*
 * Picks the path a file command acts on from a snapshot of the candidate list and folder tree held
 * in CommandState. Only ChooseExploreTarget looks at the disk, and only through the exists
 * callback it is given.
 */
#include "filecmd/command_targets.h"

namespace tvx {

QString CandidatePath(const QString& directory, const QString& name)
{
    if (directory.endsWith(u'/')) return directory + name;
    return directory + u'/' + name;
}

QString ParentFolder(const QString& directory)
{
    QString folder = directory;
    while (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
    const qsizetype cut = folder.lastIndexOf(u'/');
    if (cut < 0) return QString();
    return cut == 0 ? QStringLiteral("/") : folder.left(cut);
}

ExploreTarget ChooseExploreTarget(const CommandState& state, bool (*exists)(const QString&))
{
    ExploreTarget target;
    const bool chosen = !state.chosenName.isEmpty();
    if (state.fromCandidatePopup) {
        target = chosen ? ExploreTarget{CandidatePath(state.directory, state.chosenName), true}
                        : ExploreTarget{state.directory, false};
    } else {
        target = state.listFocused && chosen ? ExploreTarget{CandidatePath(state.directory, state.chosenName), true}
                                             : ExploreTarget{state.treePath, false};
    }
    // A candidate no longer on the disk falls back to opening the list's folder, even when the
    // tree's path would have been used otherwise.
    if (target.select && !exists(target.path)) target = {state.directory, false};
    return target;
}

QString ChoosePropertiesTarget(const CommandState& state)
{
    if (state.treeFocused) return state.treeBelowRoot ? state.treePath : QString();
    if (state.directory.isEmpty()) return QString();
    return state.chosenName.isEmpty() ? state.directory : CandidatePath(state.directory, state.chosenName);
}

} // namespace tvx
