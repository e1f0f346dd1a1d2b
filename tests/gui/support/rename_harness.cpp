#include "gui/support/rename_harness.h"

#include "rename/ui/preview_controller.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QtTest>

namespace renametest {

void MakeFiles(const QTemporaryDir& dir, const QStringList& names)
{
    // Each file's content is its own name, so Content() shows which original a renamed file came
    // from.
    for (const QString& name : names) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(name.toUtf8());
    }
}

QStringList OnDisk(const QTemporaryDir& dir)
{
    // Folders and hidden entries are listed too, sorted by name, so a test sees every name the
    // rename produced.
    return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QString Content(const QTemporaryDir& dir, const QString& name)
{
    QFile f(dir.filePath(name));
    // An unreadable or absent file yields "<missing>" instead of an empty string, so it cannot
    // pass for an empty file.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<missing>");
}

int AnsweringSink::Show(const tvx::Message& message)
{
    shown.push_back(message);
    // With the queue empty, the answer is Cancel when SafeAnswer of the buttons is Cancel,
    // otherwise OK.
    if (answers.empty()) return tvx::SafeAnswer(message.buttons) == tvx::kIdCancel ? tvx::kIdCancel : tvx::kIdOk;
    int a = answers.front();
    answers.pop_front();
    return a;
}

QStringList AnsweringSink::Texts() const
{
    QStringList texts;
    for (const auto& m : shown) texts << QString::fromStdU16String(m.text);
    return texts;
}

namespace {
// Sets the object name and returns the same pointer, so each widget is created and named in one
// expression.
template <typename T> T* Named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
} // namespace

RenameHarness::RenameHarness(const QString& stateFolder)
{
    pc = Named(new QTabWidget(this), "pc");
    tsCommon = Named(new QWidget, "tsCommon");
    tsSequential = Named(new QWidget, "tsSequential");
    tsCond1 = Named(new QWidget, "tsCond1");
    tsPreview = Named(new QWidget, "tsPreview");
    pc->addTab(tsCommon, QStringLiteral("Common"));
    pc->addTab(tsSequential, QStringLiteral("Sequential"));
    pc->addTab(tsCond1, QStringLiteral("Conditional 1"));
    pc->addTab(tsPreview, QStringLiteral("Preview"));
    // Index 3 is the Preview page, hidden until the commands show it.
    pc->setTabVisible(3, false);

    auto* commonLayout = new QVBoxLayout(tsCommon);
    cbxFrom = Named(new QComboBox, "cbxFrom");
    cbxTo = Named(new QComboBox, "cbxTo");
    cbxFrom->setEditable(true);
    cbxTo->setEditable(true);
    btnPreview = Named(new QPushButton(QStringLiteral("Preview Result")), "btnPreview");
    btnRename = Named(new QPushButton(QStringLiteral("&Rename Now")), "btnRename");
    for (QWidget* w : std::initializer_list<QWidget*>{cbxFrom, cbxTo, btnPreview, btnRename}) commonLayout->addWidget(w);

    auto* previewLayout = new QVBoxLayout(tsPreview);
    lblPreview = Named(new QLabel, "lblPreview");
    pnlPreview = Named(new QWidget, "pnlPreview");
    auto* panelLayout = new QHBoxLayout(pnlPreview);
    btnPreviewReturn = Named(new QPushButton(QStringLiteral("Re&turn")), "btnPreviewReturn");
    chkAllOrNone = Named(new QCheckBox(QStringLiteral("Check &All / None")), "chkAllOrNone");
    panelLayout->addWidget(btnPreviewReturn);
    panelLayout->addWidget(chkAllOrNone);
    panelLayout->addStretch();
    previewLayout->addWidget(lblPreview);
    previewLayout->addWidget(pnlPreview);

    atPreview = Named(new QAction(QStringLiteral("Preview Result"), this), "atPreview");
    atRename = Named(new QAction(QStringLiteral("&Rename Now"), this), "atRename");
    atRenameThisOnly = Named(new QAction(QStringLiteral("Rename &This Only..."), this), "atRenameThisOnly");
    atUndoMultiple = Named(new QAction(QStringLiteral("Undo Multiple..."), this), "atUndoMultiple");
    atUndoSingle = Named(new QAction(QStringLiteral("Undo Single..."), this), "atUndoSingle");
    // Clicking the button triggers the action, so both routes run the same handler.
    connect(btnRename, &QPushButton::clicked, atRename, &QAction::trigger);

    candidates = new tvx::TNrvFileListViewW(this);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(candidates);
    layout->addWidget(pc);

    tvx::RenameWiring w;
    w.window = this;
    w.pc = pc;
    w.tsPreview = tsPreview;
    w.lblPreview = lblPreview;
    w.pnlPreview = pnlPreview;
    w.btnPreviewReturn = btnPreviewReturn;
    w.chkAllOrNone = chkAllOrNone;
    w.btnRename = btnRename;
    w.btnPreview = btnPreview;
    w.cbxFrom = cbxFrom;
    w.cbxTo = cbxTo;
    w.atPreview = atPreview;
    w.atRename = atRename;
    w.atRenameThisOnly = atRenameThisOnly;
    w.atUndoMultiple = atUndoMultiple;
    w.atUndoSingle = atUndoSingle;
    w.candidates = candidates;
    // Starts from the stored options and overlays the current combo texts, so typed text takes
    // effect without being saved to options.
    w.gatherOptions = [this] {
        tvx::RenameOptions o = options;
        o.FromText = cbxFrom->currentText().toStdU16String();
        o.ToText = cbxTo->currentText().toStdU16String();
        return o;
    };
    w.filterChosen = [this] { return filterChosen; };
    w.setStatus = [this](const QString& text) { status = text; };
    w.showModePage = [this] { ShowMode(options.Mode); };
    // Moves the current text to the top of the combo's list without a duplicate; empty text is not
    // recorded.
    w.addToHistory = [](QComboBox* combo) {
        QString text = combo->currentText();
        if (text.isEmpty()) return;
        int at = combo->findText(text);
        if (at >= 0) combo->removeItem(at);
        combo->insertItem(0, text);
        combo->setCurrentIndex(0);
    };
    w.currentFolder = [this] { return treeFolder; };
    // Logs the folder, makes it the tree's folder and refills the candidate list from it.
    w.selectFolder = [this](const QString& path) {
        selectedFolders << path;
        treeFolder = path;
        candidates->SetDirectory(path);
    };
    w.showFailedList = [this] { return showFailedList; };
    w.ownFileName = u"tavrenix";
    w.stateFolder = stateFolder.toStdU16String();
    // The commands are created only after every wiring field and callback is set.
    commands = new tvx::TRenameCommands(w, this);
    // Each tab change is passed to the preview controller.
    connect(pc, &QTabWidget::currentChanged, this, [this] { commands->Preview().PageChanged(); });
    resize(900, 500);
}

void RenameHarness::OpenFolder(const QString& path, const QString& filter)
{
    treeFolder = path;
    candidates->SetFilter(filter);
    candidates->SetDirectory(path);
}

void RenameHarness::ShowMode(tvx::RenameMode mode)
{
    options.Mode = mode;
    // Sequential and Conditional have their own pages; every other mode shows the Common page.
    QWidget* page = mode == tvx::RenameMode::Sequential ? tsSequential
                    : mode == tvx::RenameMode::Conditional ? tsCond1
                                                           : tsCommon;
    pc->setCurrentWidget(page);
}

void RenameHarness::Type(const QString& from, const QString& to)
{
    // Only the edit texts change, and gatherOptions reads those through currentText.
    cbxFrom->setEditText(from);
    cbxTo->setEditText(to);
}

} // namespace renametest
