#pragma once
// The item model over the candidate list: four columns whose texts are made only for
// the rows a view asks for.

#include "browse/candidate_list.h"
#include "browse/candidate_texts.h"
#include "browse/ui/type_icons.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>

namespace tvx {

enum CandidateColumn { kColName = 0, kColSize = 1, kColType = 2, kColDate = 3, kColumnCount = 4 };

class TCandidateModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TCandidateModel(CandidateList& list, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Hands the edited name on (captionEdited); the rename itself belongs to its caller.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    void SetEditable(bool editable) { editable_ = editable; }
    void SetColumnCaptions(const QStringList& captions);
    QStringList ColumnCaptions() const { return captions_; }
    CandidateWords& Words() { return words_; }
    TypeIconCache& Icons() { return icons_; }

    // Runs a change of all rows (fill, clear) between a reset's begin and end.
    void Rebuild(const std::function<void()>& change);
    // Sorts the rows, keeping persistent indexes (the chosen entry) on their rows.
    void SortRows();
    void RemoveCandidate(int row);
    void RenameCandidate(int row, const QString& name);

Q_SIGNALS:
    void captionEdited(int row, const QString& newName);

private:
    QString DisplayText(int row, int column) const;
    QVariant Icon(int row) const;

    CandidateList& list_;
    CandidateWords words_;
    mutable TypeIconCache icons_;
    QStringList captions_;
    bool editable_ = true;
};

// A name as one line: control characters are shown as their visible pictures.
QString SingleLineName(std::u16string_view name);

} // namespace tvx
