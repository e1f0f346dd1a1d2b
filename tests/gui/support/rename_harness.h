#pragma once
// A small stand-in for the main window: the controls the rename commands use, a real
// candidate list, and a message sink that records messages and answers from a queue.

#include "browse/ui/file_list_view.h"
#include "rename/ui/rename_commands.h"
#include "text/message_sink.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QWidget>

#include <deque>
#include <vector>

namespace renametest {

// Files whose content is their own name, so a swap or an overwrite would show.
void MakeFiles(const QTemporaryDir& dir, const QStringList& names);
// Every entry of the folder, by name.
QStringList OnDisk(const QTemporaryDir& dir);
// A file's content, or "<missing>".
QString Content(const QTemporaryDir& dir, const QString& name);

class AnsweringSink : public tvx::MessageSink {
public:
    AnsweringSink() : scope_(this) {}
    int Show(const tvx::Message& message) override;
    QStringList Texts() const;
    QString Last() const { return shown.empty() ? QString() : QString::fromStdU16String(shown.back().text); }
    std::vector<tvx::Message> shown;
    std::deque<int> answers; // OK / the safe answer when empty

private:
    tvx::ScopedMessageSink scope_;
};

class RenameHarness : public QWidget {
public:
    // With a state folder the undo records are journaled there (and restored from it
    // once the event loop runs).
    explicit RenameHarness(const QString& stateFolder = QString());

    void OpenFolder(const QString& path, const QString& filter = QStringLiteral("*.*"));
    // Makes the page of a mode current, as a click on its tab does.
    void ShowMode(tvx::RenameMode mode);
    void Type(const QString& from, const QString& to);

    QTabWidget* pc;
    QWidget* tsCommon;
    QWidget* tsSequential;
    QWidget* tsCond1;
    QWidget* tsPreview;
    QLabel* lblPreview;
    QWidget* pnlPreview;
    QPushButton* btnPreviewReturn;
    QCheckBox* chkAllOrNone;
    QPushButton* btnRename;
    QPushButton* btnPreview;
    QComboBox* cbxFrom;
    QComboBox* cbxTo;
    QAction* atPreview;
    QAction* atRename;
    QAction* atRenameThisOnly;
    QAction* atUndoMultiple;
    QAction* atUndoSingle;
    tvx::TNrvFileListViewW* candidates;
    tvx::TRenameCommands* commands;

    tvx::RenameOptions options; // all but the From and To texts
    QString status;
    QString treeFolder;         // the folder tree's current path
    QStringList selectedFolders;
    bool filterChosen = true;
    bool showFailedList = false;
};

} // namespace renametest
