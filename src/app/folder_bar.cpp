/*
 * Builds the folder bar row and maps a character-set entry to a font family that can show its
 * writing system. BuildFolderBar creates the Directory Mode button, a separator line, five
 * navigation buttons and the character-set combo, and returns the widgets in a FolderBar; the
 * navigation buttons start disabled and are switched on by the folder navigation setup. Each combo
 * item stores its character-set value as item data, and FamilyForCharset looks that value up in
 * the same table to pick a family.
 */
#include "app/folder_bar.h"

#include "app/action_registry.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>

namespace tvx {

namespace {

// The writing system is what FamilyForCharset asks the font database for; Any means no particular
// one.
struct CharsetEntry {
    const char* caption;
    int value;
    QFontDatabase::WritingSystem system;
};

// The entries in their order, each with the Windows character set value it stands for.
constexpr CharsetEntry kCharsets[] = {
    {"< Chaaracter Set >", 1, QFontDatabase::Any},
    {"ANSI", 0, QFontDatabase::Latin},
    {"Arabic", 178, QFontDatabase::Arabic},
    {"Baltic", 186, QFontDatabase::Latin},
    {"Eastern Europe", 238, QFontDatabase::Latin},
    {"Greek", 161, QFontDatabase::Greek},
    {"Hangeul (Wansung)", 129, QFontDatabase::Korean},
    {"Hebrew", 177, QFontDatabase::Hebrew},
    {"Japanese (Shift-JIS)", 128, QFontDatabase::Japanese},
    {"Macintosh", 77, QFontDatabase::Latin},
    {"Russian (Cyrillic)", 204, QFontDatabase::Cyrillic},
    {"Simplified Chinese(GB2312)", 134, QFontDatabase::SimplifiedChinese},
    {"Symbol", 2, QFontDatabase::Symbol},
    {"System OEM", 255, QFontDatabase::Latin},
    {"Taiwanese (Chinese Big5)", 136, QFontDatabase::TraditionalChinese},
    {"Thai", 222, QFontDatabase::Thai},
    {"Turkish", 162, QFontDatabase::Latin},
    {"Vietnamese", 163, QFontDatabase::Vietnamese},
};

// Shared setup of the navigation buttons; the text doubles as the tooltip.
QToolButton* FolderButton(QWidget* parent, const char* name, const char* icon, const QString& text)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(ThemeIcon(QString::fromLatin1(icon)));
    button->setText(text);
    button->setToolTip(text);
    button->setAutoRaise(true);
    // Folder navigation arrives with the folder history.
    button->setEnabled(false);
    return button;
}

} // namespace

FolderBar BuildFolderBar(QWidget* parent, const ActionRegistry& actions)
{
    FolderBar bar;
    bar.pnlDir = new QWidget(parent);
    bar.pnlDir->setObjectName(QStringLiteral("pnlDir"));
    auto* row = new QHBoxLayout(bar.pnlDir);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(1);

    bar.btnDirMode = new QToolButton(bar.pnlDir);
    bar.btnDirMode->setObjectName(QStringLiteral("btnDirMode"));
    // The button shares the action's checked, enabled and icon state, so toggling either one shows
    // on both.
    bar.btnDirMode->setDefaultAction(actions.Get(QStringLiteral("atDirMode")));
    bar.btnDirMode->setAutoRaise(true);
    bar.btnDirHistBack = FolderButton(bar.pnlDir, "btnDirHistBack", "go-down", QStringLiteral("Back History"));
    bar.btnDirBack = FolderButton(bar.pnlDir, "btnDirBack", "go-previous", QStringLiteral("Back"));
    bar.btnDirUp = FolderButton(bar.pnlDir, "btnDirUp", "go-up", QStringLiteral("Up"));
    bar.btnDirFF = FolderButton(bar.pnlDir, "btnDirFF", "go-next", QStringLiteral("Forward"));
    bar.btnDirHistFF = FolderButton(bar.pnlDir, "btnDirHistFF", "go-down", QStringLiteral("Forward History"));

    bar.cbxCharset = new QComboBox(bar.pnlDir);
    bar.cbxCharset->setObjectName(QStringLiteral("cbxCharset"));
    // The charset value goes in as item data, which is what FamilyForCharset receives.
    for (const auto& entry : kCharsets) bar.cbxCharset->addItem(QString::fromUtf8(entry.caption), entry.value);
    // Shows all entries without a scroll bar.
    bar.cbxCharset->setMaxVisibleItems(bar.cbxCharset->count());
    bar.cbxCharset->setCurrentIndex(0);
    bar.cbxCharset->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The combo is sized for about 12 characters rather than for its longest caption.
    bar.cbxCharset->setMinimumContentsLength(12);

    bar.shpTrunc = new QFrame(bar.pnlDir);
    bar.shpTrunc->setObjectName(QStringLiteral("shpTrunc"));
    bar.shpTrunc->setFrameShape(QFrame::VLine);

    // Row order: Directory Mode, separator, the five navigation buttons, then the stretch pushes
    // the combo to the right end.
    row->addWidget(bar.btnDirMode);
    row->addWidget(bar.shpTrunc);
    for (QToolButton* b : {bar.btnDirHistBack, bar.btnDirBack, bar.btnDirUp, bar.btnDirFF, bar.btnDirHistFF})
        row->addWidget(b);
    row->addStretch(1);
    row->addWidget(bar.cbxCharset);
    return bar;
}

QString FamilyForCharset(int charsetValue, const QString& currentFamily)
{
    // The values in the table are distinct, so the first match is the only one. For example, 204
    // (Cyrillic) keeps the current family if it lists Cyrillic, otherwise takes the first Cyrillic
    // family the database knows, and keeps the current one when there is none.
    for (const auto& entry : kCharsets) {
        if (entry.value != charsetValue) continue;
        if (entry.system == QFontDatabase::Any) return currentFamily;
        if (QFontDatabase::writingSystems(currentFamily).contains(entry.system)) return currentFamily;
        const QStringList families = QFontDatabase::families(entry.system);
        return families.isEmpty() ? currentFamily : families.first();
    }
    // A value that no entry has leaves the family unchanged.
    return currentFamily;
}

} // namespace tvx
