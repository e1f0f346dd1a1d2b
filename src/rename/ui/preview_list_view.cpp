/*
 * Sets up the preview list as a flat, read-only table view where whole rows are picked one at a
 * time and the headers neither sort nor stretch. Column widths come from stored values, or from
 * half the pane when none is stored.
 */
#include "rename/ui/preview_list_view.h"

#include <QHeaderView>

namespace tvx {

TNrvListView::TNrvListView(QWidget* parent) : QTreeView(parent)
{
    setObjectName(QStringLiteral("lvPreview"));
    setAccessibleName(QStringLiteral("Preview"));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true); // keeps 100,000 rows quick to lay out
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setAllColumnsShowFocus(true);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(false);
}

void TNrvListView::ApplyColumnWidths(int storedTo, int storedFrom, int paneWidth)
{
    // For example, a pane of 601 gives 300 by integer division, so storedTo 0 and storedFrom 250
    // give columns of 300 and 250.
    int half = paneWidth / 2;
    setColumnWidth(0, storedTo > 0 ? storedTo : half);
    setColumnWidth(1, storedFrom > 0 ? storedFrom : half);
}

} // namespace tvx
