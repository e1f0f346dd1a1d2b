/*
 * Fills the combo with filter entries, gives each entry an icon through a per-name cache, and
 * turns the chosen entry into a pattern that it emits. Nothing is emitted in Directory Mode or
 * when no pattern can be built from the entry. Selection changes reach fcbChange through
 * currentIndexChanged. SetFilters blocks that signal while it replaces the entries, and SetDirMode
 * applies the choice again on leaving Directory Mode. FilterItemDelegate draws each entry at a
 * fixed height, with its icon before the text.
 */
#include "browse/ui/filter_combo.h"

#include "browse/filter_pattern.h"
#include "browse/ui/type_icons.h"
#include "text/message_sink.h"

#include <QPainter>

namespace tvx {

namespace {

// Every entry is drawn this tall, whatever height the font would give it.
constexpr int kItemHeight = 18;
constexpr int kVisibleItems = 16;
constexpr int kIconSize = 16;

void ShowTooManyExtensions()
{
    Message message;
    message.text = u"Error applying filters: Too many extensions!";
    message.caption = u"Change Filter";
    message.captionId = 6122;
    message.textId = 6118;
    message.icon = MsgIcon::Warning;
    ShowMessage(message);
}

} // namespace

TNrvFilterCombo::TNrvFilterCombo(QWidget* parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("fcb"));
    setEditable(false);
    setMaxVisibleItems(kVisibleItems);
    setIconSize(QSize(kIconSize, kIconSize));
    setItemDelegate(new FilterItemDelegate(this));
    FillDefaultFilters();
    // SetFilters blocks signals, so filling or refilling the list never emits patternChanged by
    // itself; only a later change of the chosen entry does.
    connect(this, &QComboBox::currentIndexChanged, this, [this] { fcbChange(); });
}

void TNrvFilterCombo::FillDefaultFilters() { SetFilters(DefaultFilters()); }

void TNrvFilterCombo::SetFilters(const QStringList& entries)
{
    // Without the blocker, clear and addItems would move the current index and run fcbChange,
    // emitting a pattern for an entry the user never chose.
    QSignalBlocker quiet(this);
    clear();
    addItems(entries);
    AssignFilterIcons();
}

QStringList TNrvFilterCombo::Filters() const
{
    QStringList entries;
    for (int i = 0; i < count(); ++i) entries.append(itemText(i));
    return entries;
}

void TNrvFilterCombo::AssignFilterIcons()
{
    // The list is filled at construction and again from the settings, mostly with the
    // same extensions: each icon is looked up once.
    for (int i = 0; i < count(); ++i) {
        const QString name = FilterIconName(itemText(i));
        auto known = iconByName_.constFind(name);
        if (known == iconByName_.constEnd()) known = iconByName_.insert(name, IconForFileName(name));
        setItemIcon(i, *known);
    }
}

void TNrvFilterCombo::fcbChange()
{
    // Directory Mode ignores filters, so an entry chosen then is applied only when SetDirMode
    // turns the mode off.
    if (dirMode_) return;
    QString text = currentText();
    if (text.isEmpty()) return;
    std::optional<QString> pattern = FilterPatternFor(text);
    // With no pattern, the warning shows and nothing is emitted, so the list keeps filtering by
    // the pattern it had.
    if (!pattern) {
        ShowTooManyExtensions();
        return;
    }
    Q_EMIT patternChanged(*pattern);
}

void TNrvFilterCombo::SetDirMode(bool on)
{
    if (on == dirMode_) return;
    dirMode_ = on;
    setEnabled(!on);
    // Applies the entry that stayed chosen while the combo was disabled.
    if (!on) fcbChange();
}

void FilterItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    bool selected = opt.state & QStyle::State_Selected;
    painter->fillRect(opt.rect, selected ? opt.palette.highlight() : opt.palette.base());
    painter->setPen(selected ? opt.palette.highlightedText().color() : opt.palette.text().color());
    QRect rect = opt.rect;
    int textLeft = rect.left() + 4;
    auto icon = index.data(Qt::DecorationRole).value<QIcon>();
    if (!icon.isNull()) {
        icon.paint(painter, QRect(rect.left() + 4, rect.top(), kIconSize, kIconSize));
        // With an icon, the text starts 16 + 10 = 26 pixels from the left edge instead of 4.
        textLeft = rect.left() + kIconSize + 10;
    }
    QRect textRect(textLeft, rect.top() + 2, rect.right() - textLeft, rect.height() - 2);
    QString text = opt.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                              textRect.width());
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

QSize FilterItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kItemHeight);
}

} // namespace tvx
