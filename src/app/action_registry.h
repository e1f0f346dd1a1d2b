#pragma once
// Every command of the main window as a QAction, in the order of the action list.

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QIcon;

namespace tvx {

// A command whose feature is not there yet stays disabled whatever its mode asks for;
// the component that brings it calls SetBuilt. Every action carries its language id in
// the dynamic property "tag".
class ActionRegistry : public QObject {
    Q_OBJECT
public:
    explicit ActionRegistry(QObject* owner);

    QAction* Get(const QString& name) const; // nullptr for an unknown name
    const QList<QAction*>& All() const { return actions_; }

    void SetBuilt(const QString& name, bool built = true);
    bool IsBuilt(const QString& name) const;
    // The enabled state a mode asks for; takes effect once the command is built.
    void SetEnabled(const QString& name, bool enabled);

private:
    void Apply(QAction* action);

    QList<QAction*> actions_;
    QHash<QString, QAction*> byName_;
};

int ActionTag(const QAction* action);
QString CaptionWithoutAccelerator(const QString& caption);
// A theme icon by its freedesktop name, with the symbolic variant as the fall-back.
QIcon ThemeIcon(const QString& name);

} // namespace tvx
