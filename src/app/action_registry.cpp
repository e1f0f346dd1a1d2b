/*
 * Builds every main-window command as a QAction from the table below and keeps them reachable by
 * object name. Each action carries two dynamic flags, whether its feature is built and whether the
 * current mode wants it enabled, and Apply turns their conjunction into the action's real enabled
 * state. SetBuilt and SetEnabled only change one flag and then call Apply, so either may be called
 * first. ThemeIcon also serves the other menu and bar builders, with two fall-backs when the
 * desktop theme lacks a picture.
 */
#include "app/action_registry.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QStyle>
#include <QIcon>
#include <QStringList>

namespace tvx {

namespace {

// One row of the action table; an empty icon string leaves the action without an icon.
struct ActionSpec {
    const char* name;
    const char* caption;
    int tag;
    const char* icon; // freedesktop icon name
    bool checkable;
    // Seeds the built flag; a false entry keeps the action disabled until SetBuilt is called for
    // it.
    bool built;       // the command works already
};

// The action list in its order; the order is also the order of the stored shortcuts,
// whose defaults go by the tags (settings/shortcuts.h).
constexpr ActionSpec kActions[] = {
    {"atUpdateDlbFlb", "&Refresh Folder/File List", 4102, "view-refresh", false, true},
    {"atExit", "E&xit", 2335, "application-exit", false, true},
    {"atExploreHere", "&Explore Here", 4301, "system-file-manager", false, false},
    {"atSettings", "&Settings...", 2340, "preferences-system", false, false},
    {"atCopyName", "&Copy Name", 4302, "edit-copy", false, false},
    {"atRunAssoc", "Run &Associated...", 4109, "system-run", false, false},
    {"atSetFont", "Set Font...", 3520, "preferences-desktop-font", false, true},
    {"atRenameThisOnly", "Rename &This Only...", 4689, "edit-find-replace", false, false},
    {"atDelist2", "Delist Selected (&Del)", 4303, "list-remove", false, true},
    {"atHelpTopics", "&Help Topics...", 2355, "help-browser", false, false},
    {"atLocalize", "&Localization...", 4694, "preferences-desktop-locale", false, false},
    {"atStayOnTop", "Stay On Top", 2420, "go-top", true, true},
    {"atCredits", "Credits...", 2425, "help-about", false, false},
    {"atClearText", "Clear Text", 4408, "edit-clear", false, true},
    {"atPreview", "Preview Result", 4630, "document-print-preview", false, false},
    {"atRename", "&Rename Now", 4651, "document-save", false, false},
    {"atViewTB", "View Tool Bar", 4855, "", true, true},
    {"atViewSB", "View Status Bar", 4859, "", true, true},
    {"atViewFI", "View Folder Input Box", 4852, "", true, true},
    {"atLVVIcons", "Big Icons", 6380, "view-grid", true, true},
    {"atLVVSmallIcons", "Small Icons", 6370, "view-app-grid", true, true},
    {"atLVVList", "List", 6360, "view-list", true, true},
    {"atLVVReport", "Detail", 6350, "view-list-bullet", true, true},
    {"atLVSName", "Name", 6400, "", true, true},
    {"atLVSSize", "Size", 6410, "", true, true},
    {"atLVSType", "Type", 6420, "", true, true},
    {"atLVSDate", "Date", 6430, "", true, true},
    {"atUndoMultiple", "Undo Multiple...", 6440, "edit-undo", false, false},
    {"atUndoSingle", "Undo Single...", 6450, "edit-undo", false, false},
    {"atOpenWithNotepad", "Open With Notepad...", 6520, "accessories-text-editor", false, false},
    {"atProperties", "Properties...", 6570, "document-properties", false, false},
    {"atFitImgInScreen", "Fit Image In Screen", 6670, "zoom-fit-best", true, true},
    {"atDirMode", "Directory Mode", 10615, "text-x-generic", true, true},
    {"atDelPhysical", "Delete from Disk...", 4304, "edit-delete", false, false},
    {"atCopyTo", "Copy To Folder...", 10825, "edit-paste", false, false},
    {"atMoveTo", "Move To Folder...", 10830, "go-jump", false, false},
    {"atClassicTTLB", "Use Classic Title Bar", 26670, "", true, true},
};

// Names of the dynamic properties Apply combines: both must be true for the action to be enabled.
const char* const kBuiltProperty = "tvxBuilt";
const char* const kWishProperty = "tvxWish";

} // namespace

ActionRegistry::ActionRegistry(QObject* owner) : QObject(owner)
{
    for (const auto& entry : kActions) {
        // The actions are children of owner, not of the registry.
        auto* action = new QAction(QString::fromUtf8(entry.caption), owner);
        const QString name = QString::fromLatin1(entry.name);
        action->setObjectName(name);
        action->setProperty("tag", entry.tag);
        action->setCheckable(entry.checkable);
        if (entry.icon[0]) action->setIcon(ThemeIcon(QString::fromLatin1(entry.icon)));
        action->setProperty(kBuiltProperty, entry.built);
        // The mode's wish starts true, so the first Apply leaves an action enabled exactly when
        // its entry says it is built.
        action->setProperty(kWishProperty, true);
        Apply(action);
        actions_.append(action);
        byName_.insert(name, action);
    }
}

// Unknown names give nullptr, so SetBuilt and SetEnabled ignore them and IsBuilt reports false.
QAction* ActionRegistry::Get(const QString& name) const { return byName_.value(name, nullptr); }

void ActionRegistry::SetBuilt(const QString& name, bool built)
{
    if (QAction* action = Get(name)) {
        action->setProperty(kBuiltProperty, built);
        Apply(action);
    }
}

bool ActionRegistry::IsBuilt(const QString& name) const
{
    QAction* action = Get(name);
    return action && action->property(kBuiltProperty).toBool();
}

void ActionRegistry::SetEnabled(const QString& name, bool enabled)
{
    if (QAction* action = Get(name)) {
        action->setProperty(kWishProperty, enabled);
        Apply(action);
    }
}

// For example, atExploreHere starts unbuilt: SetEnabled(true) leaves it disabled, and a later
// SetBuilt makes it enabled; SetEnabled(false) then disables it again even though it stays built.
void ActionRegistry::Apply(QAction* action)
{
    action->setEnabled(action->property(kBuiltProperty).toBool() &&
                       action->property(kWishProperty).toBool());
}

// A null action, or one without the "tag" property, gives 0.
int ActionTag(const QAction* action) { return action ? action->property("tag").toInt() : 0; }

QString CaptionWithoutAccelerator(const QString& caption)
{
    QString text = caption;
    const int amp = text.indexOf(QLatin1Char('&'));
    // Only the first '&' is examined: "&Refresh Folder/File List" becomes "Refresh Folder/File
    // List", while "A&&B" is returned unchanged because that '&' is followed by another.
    if (amp >= 0 && !(amp + 1 < text.size() && text[amp + 1] == QLatin1Char('&'))) text.remove(amp, 1);
    return text;
}

QIcon ThemeIcon(const QString& name)
{
    // Sessions without a desktop report no theme and no search path.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor")) {
        // This changes Qt's process-wide theme settings; once the theme is Adwaita, later calls
        // skip this block.
        QStringList paths = QIcon::themeSearchPaths();
        const QString system = QStringLiteral("/usr/share/icons");
        if (!paths.contains(system)) QIcon::setThemeSearchPaths(paths << system);
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    }
    QIcon icon = QIcon::fromTheme(name);
    // For example, "edit-copy" missing from the theme is tried again as "edit-copy-symbolic".
    if (icon.isNull()) icon = QIcon::fromTheme(name + QStringLiteral("-symbolic"));
    // QApplication::style needs a widget application, so this fall-back is skipped under a plain
    // core or GUI application.
    if (icon.isNull() && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // The view styles have no picture in every theme; the style's own ones serve.
        static const QHash<QString, QStyle::StandardPixmap> kStyleIcons{
            {QStringLiteral("view-grid"), QStyle::SP_FileDialogContentsView},
            {QStringLiteral("view-app-grid"), QStyle::SP_FileDialogInfoView},
            {QStringLiteral("view-list"), QStyle::SP_FileDialogListView},
            {QStringLiteral("view-list-bullet"), QStyle::SP_FileDialogDetailedView}};
        // A name outside these four still returns a null icon.
        if (kStyleIcons.contains(name)) icon = QApplication::style()->standardIcon(kStyleIcons.value(name));
    }
    return icon;
}

} // namespace tvx
