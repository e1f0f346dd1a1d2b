// Which path Explore Here and Properties act on.

#include "filecmd/command_targets.h"

#include <gtest/gtest.h>

using namespace tvx;

namespace {
// Any path holding "gone" counts as missing, which lets a case make a candidate vanish.
bool Exists(const QString& path) { return !path.contains(QStringLiteral("gone")); }
} // namespace

TEST(CommandTargets, ExploreHereTarget)
{
    struct Case {
        const char* what;
        bool popup, listFocused;
        const char* chosen;
        const char* path;
        bool select;
    };
    // The popup takes the candidate whenever there is one; the menu takes it only with the list
    // focused and otherwise uses the tree path. With no candidate the popup opens the list's
    // folder, and a missing candidate opens its folder, neither with select set.
    const Case cases[] = {
        {"popup with a candidate", true, false, "a.txt", "/d/a.txt", true},
        {"popup without one opens the list's folder", true, true, "", "/d", false},
        {"menu with the list focused", false, true, "a.txt", "/d/a.txt", true},
        {"menu with the list not focused", false, false, "a.txt", "/tree", false},
        {"menu without a candidate", false, true, "", "/tree", false},
        {"a vanished candidate gives its folder", true, false, "gone.txt", "/d", false},
    };
    for (const Case& c : cases) {
        CommandState s;
        s.fromCandidatePopup = c.popup;
        s.listFocused = c.listFocused;
        s.chosenName = QString::fromUtf8(c.chosen);
        s.directory = QStringLiteral("/d");
        s.treePath = QStringLiteral("/tree");
        const ExploreTarget t = ChooseExploreTarget(s, Exists);
        EXPECT_EQ(t.path, QString::fromUtf8(c.path)) << c.what;
        EXPECT_EQ(t.select, c.select) << c.what;
    }
}

TEST(CommandTargets, PropertiesTargetAndPaths)
{
    CommandState s;
    s.directory = QStringLiteral("/");
    s.chosenName = QStringLiteral("etc");
    // The candidate is joined to "/" without a doubled slash.
    EXPECT_EQ(ChoosePropertiesTarget(s), QStringLiteral("/etc"));
    s.treeFocused = true;
    // With the tree focused but not below its root, there is no path to give.
    EXPECT_EQ(ChoosePropertiesTarget(s), QString()); // "Computer" is selected
    s.treeBelowRoot = true;
    s.treePath = QStringLiteral("/home");
    EXPECT_EQ(ChoosePropertiesTarget(s), QStringLiteral("/home"));

    EXPECT_EQ(ParentFolder(QStringLiteral("/a/b")), QStringLiteral("/a"));
    EXPECT_EQ(ParentFolder(QStringLiteral("/a/b/")), QStringLiteral("/a"));
    // A trailing slash is ignored, a top-level folder gives "/", and an empty path gives an empty
    // result.
    EXPECT_EQ(ParentFolder(QStringLiteral("/a")), QStringLiteral("/"));
    EXPECT_EQ(ParentFolder(QString()), QString());
}
