#pragma once
// The current language of the program: the Language menu built from the language files
// in the program's folder, applying a language to a window, the hint table, and the
// lookup every message and dialog uses.

#include "lang/res_string_container.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>

class QAction;
class QActionGroup;
class QMenu;
class QTranslator;
class QWidget;

namespace tvx {

class TfrmTVX;

enum class FormKind { MainWindow = 0, AboutBox = 1, SettingsDialog = 2, MessageDialog = 3, HelpWindow = 4, InputDialog = 5 };

class TLanguageController : public QObject {
    Q_OBJECT
public:
    static constexpr int kInnateTag = -1;
    static constexpr int kRefreshTag = -2;
    static constexpr int kSeparatorTag = -3;

    explicit TLanguageController(TfrmTVX& window);
    ~TLanguageController() override;

    // The folder the language and help files lie in, ending with '/'. Setting it lists
    // the languages again.
    void SetProgramFolder(const QString& folder);
    const QString& ProgramFolder() const { return folder_; }

    // The current language file's path; empty for the innate language.
    const QString& LanguagePath() const { return path_; }
    bool IsInnate() const { return path_.isEmpty(); }
    TNrvResStringContainer& Strings() { return strings_; }
    // A text of the current language cut to a buffer of that many characters; nothing for
    // the innate language or a text the file does not have.
    std::optional<QString> Lookup(int id, int bufferChars = 2048) const;
    QString Text(int id, const QString& innate, int bufferChars = TNrvResStringContainer::kBufferChars) const;

    // The Language menu.
    bool RebuildLanguageMenu();
    void mnuLangClick();
    void LanguageItemClick(QAction* item);
    const QStringList& LanguageFiles() const { return files_; }
    QAction* InnateItem() const { return innateItem_; }
    QAction* RefreshItem() const { return refreshItem_; }
    QList<QAction*> FileItems() const;
    QAction* CheckedItem() const { return checked_; }

    // The "lang" setting: the file name of the chosen language, empty for the innate one;
    // choosing by that name (ignoring case, with or without ".lng") applies the language.
    QString ChosenLanguage() const;
    bool ChooseLanguage(const QString& name);
    // While starting up, choosing the innate language only checks it.
    void SetStartingUp(bool on) { startingUp_ = on; }

    // Translates a form of the given kind; true when a language file was applied. An
    // empty path means the current language.
    bool ApplyLanguage(QWidget* form, FormKind kind, const QString& path = QString());
    void ApplyHints();
    bool HintsCurrent() const { return hintsCurrent_; }

    // Texts a translated main window keeps for other parts (empty: use the innate text).
    QStringList PeekMenuTexts() const { return peekMenuTexts_; }
    QStringList TitleBarTexts() const { return titleBarTexts_; }

Q_SIGNALS:
    // A language file was applied to the main window.
    void languageApplied(const QString& path);

private:
    QAction* AddItem(const QString& caption, int tag);
    void ForgetItems(bool fixedToo);
    void Check(QAction* item);
    void ChooseInnate();
    void ForgetGoneLanguage(const QString& chosen);
    void ApplyToMainWindow(const class LanguageFile& file, const QString& path);
    void InstallQtTranslation(const QString& path);

    TfrmTVX& window_;
    QMenu* menu_;
    QAction* menuSeparator_;
    QString folder_;
    QString path_;
    TNrvResStringContainer strings_;
    QStringList files_;
    QPointer<QAction> refreshItem_;
    QPointer<QAction> innateItem_;
    QList<QAction*> fixedSeparators_;
    QList<QAction*> fileItems_;
    QPointer<QAction> checked_;
    bool captionsLoaded_ = false;
    bool hintsCurrent_ = false;
    bool startingUp_ = false;
    QString previewPath_;
    QStringList peekMenuTexts_;
    QStringList titleBarTexts_;
    QTranslator* qtTranslator_ = nullptr;
};

} // namespace tvx
