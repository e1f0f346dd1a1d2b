#pragma once
// The folder bar above the folder tree: Directory Mode, folder history and up buttons, and
// the character set combo that picks a font for a writing system.

#include <QString>

class QComboBox;
class QFrame;
class QToolButton;
class QWidget;

namespace tvx {

class ActionRegistry;

struct FolderBar {
    QWidget* pnlDir = nullptr;
    QToolButton* btnDirMode = nullptr;
    QToolButton* btnDirHistBack = nullptr;
    QToolButton* btnDirBack = nullptr;
    QToolButton* btnDirUp = nullptr;
    QToolButton* btnDirFF = nullptr;
    QToolButton* btnDirHistFF = nullptr;
    QComboBox* cbxCharset = nullptr;
    QFrame* shpTrunc = nullptr;
};

FolderBar BuildFolderBar(QWidget* parent, const ActionRegistry& actions);

// A font family for the character set value of a cbxCharset entry: the current family
// when it covers that writing system (or the value names none), else the first that does.
QString FamilyForCharset(int charsetValue, const QString& currentFamily);

} // namespace tvx
