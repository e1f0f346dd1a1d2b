#pragma once
// The program's own properties window, for a desktop without a file manager that shows
// them: name, folder, size, type, modified, owner and permissions.

#include "rename/rename_texts.h"

#include <QDialog>

class QFormLayout;

namespace tvx {

class TPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    TPropertiesDialog(QWidget* owner, const QString& path, const TextLookup& lookup);
    // The shown value of a row by its innate label ("Size"), for tests.
    QString Value(const QString& label) const;

private:
    void AddRow(const QString& label, const QString& value);
    QFormLayout* form_;
};

// "rwxr-x---" for the permission bits.
QString PermissionText(uint32_t mode);

} // namespace tvx
