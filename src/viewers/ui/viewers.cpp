/*
 * Connects the text peek and the image view to the chosen entry of the candidate list. The
 * selection summary goes to status panel 1, and the viewers' own status goes to panel 3.
 * ShowSelection resets everything for an index out of range. In directory mode it shows only the
 * date. Otherwise it tries the text peek first, chosen by extension, and falls back to the image
 * view, also by extension, when no text was shown. The option bits live in a flags byte that the
 * wiring points to; changing one shows the current selection again.
 */
#include "viewers/ui/viewers.h"

#include "browse/ui/candidate_model.h"
#include "browse/ui/file_list_view.h"
#include "platform/file_move.h"
#include "viewers/selection_summary.h"
#include "viewers/ui/image_view.h"
#include "viewers/ui/text_peek.h"

namespace tvx {

namespace {

constexpr int kTextByteUnit = 2590;
constexpr int kTextEmptyFile = 10660;

// QChar and char16_t are both 16-bit UTF-16 code units, so the text is copied unit for unit.
QString ToQString(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

} // namespace

TViewers::TViewers(ViewerWiring wiring, QObject* parent)
    : QObject(parent), w_(std::move(wiring)), peekExtensions_(ToQString(kDefaultPeekExtensions))
{
    auto status3 = [this](const QString& text) {
        if (w_.setStatus) w_.setStatus(3, text);
    };
    // Both viewers report to status panel 3 through status3.
    peek_ = new TTextPeek({w_.area, w_.areaLayout, w_.marker, status3, w_.lookup}, this);
    TImageView::Wiring image;
    image.img = w_.img;
    image.owner = w_.window;
    image.setStatus = status3;
    // The image view clears the text peek when a file cannot be read.
    image.clearTextPeek = [this] { peek_->Clear(); };
    image.updateLabel = [this] { UpdateLabel(); };
    image.fitInScreen = w_.fitInScreen;
    image.stayOnTop = w_.stayOnTop;
    image.showMessage = w_.showMessage;
    image_ = new TImageView(std::move(image), this);
}

TViewers::~TViewers() = default;

void TViewers::UpdateLabel()
{
    if (w_.updateLabel) w_.updateLabel();
}

void TViewers::Reset()
{
    if (w_.setStatus) w_.setStatus(1, QString());
    peek_->Clear();
    peek_->SetSelected(QString(), 0);
    image_->Clear();
    UpdateLabel();
}

QString TViewers::SummaryText(int index) const
{
    const TCandidateModel* model = w_.candidates->Model();
    const QStringList captions = model->ColumnCaptions();
    const uint64_t size = w_.candidates->ItemNfoAt(index).size;
    const QString unit = ToQString(Localized(w_.lookup, kTextByteUnit, u"bytes"));
    QStringList parts;
    // Each column from the size column up to the last is written as "caption: value", and the
    // parts are joined with ", ". The size column's value is replaced by SummarySizeText, built
    // from the byte count and the localised unit.
    for (int column = kColSize; column < kColumnCount; ++column) {
        QString value = model->data(model->index(index, column), Qt::DisplayRole).toString();
        if (column == kColSize)
            value = ToQString(SummarySizeText(size, unit.toStdU16String(), value.toStdU16String()));
        parts << captions.value(column) + QStringLiteral(": ") + value;
    }
    return parts.join(QStringLiteral(", "));
}

void TViewers::ShowSelection(int index)
{
    if (index < 0 || index >= w_.candidates->ItemCount()) {
        Reset();
        return;
    }
    if (w_.candidates->DirMode()) {
        Reset();
        const TCandidateModel* model = w_.candidates->Model();
        if (w_.setStatus)
            w_.setStatus(1, model->ColumnCaptions().value(kColDate) + QStringLiteral(": ") +
                                model->data(model->index(index, kColDate), Qt::DisplayRole).toString());
        return;
    }
    if (w_.setStatus) w_.setStatus(1, SummaryText(index));

    const QString name = w_.candidates->ItemAt(index);
    const std::u16string nameText = name.toStdU16String();
    const std::u16string_view extension = FileExtension(nameText);
    const QString path = ToQString(platform::JoinPath(w_.candidates->Directory().toStdU16String(), nameText));
    const uint64_t size = w_.candidates->ItemNfoAt(index).size;

    // The old text goes first, and the new path and size are recorded before ShowFirstLook, which
    // reads them.
    peek_->ClearText();
    peek_->SetSelected(path, size);
    bool textShown = false;
    bool emptyText = false;
    if (TextPeekEnabled() && ListContains(peekExtensions_.toStdU16String(), extension, u';')) {
        // A file of zero bytes with a peek extension is not read; it only gets the empty-file
        // status.
        if (size > 0) textShown = peek_->ShowFirstLook();
        else emptyText = true;
    }
    if (!textShown) {
        // The empty-file message is written after Clear, which blanks panel 3, so the message
        // stays.
        peek_->Clear();
        if (emptyText && w_.setStatus)
            w_.setStatus(3, ToQString(Localized(w_.lookup, kTextEmptyFile, u"Empty Text File")));
    }
    // The image view is tried only when no text is shown. In every other case it is cleared.
    if (!textShown && ImageViewEnabled() && ListContains(kImageExtensions, extension, u'|'))
        image_->ShowImage(path);
    else image_->Clear();
    UpdateLabel();
}

bool TViewers::TextPeekEnabled() const { return w_.optionFlags && (*w_.optionFlags & kTextPeekBit); }
bool TViewers::ImageViewEnabled() const { return w_.optionFlags && (*w_.optionFlags & kImageViewBit); }

void TViewers::SetOption(uint8_t bit, bool on)
{
    if (!w_.optionFlags) return;
    *w_.optionFlags = on ? (*w_.optionFlags | bit) : (*w_.optionFlags & ~bit);
    ShowSelection(w_.candidates->ChosenIndex());
}

void TViewers::SetTextPeekEnabled(bool on) { SetOption(kTextPeekBit, on); }
void TViewers::SetImageViewEnabled(bool on) { SetOption(kImageViewBit, on); }

void TViewers::SetPeekExtensions(const QString& extensions) { peekExtensions_ = extensions; }

int TViewers::DefaultEncoding() const { return peek_->DefaultEncoding(); }
void TViewers::SetDefaultEncoding(int codePage) { peek_->SetDefaultEncoding(codePage); }

void TViewers::SetTextLookup(TextLookup lookup)
{
    // A copy is kept here for SummaryText before the lookup is moved into the peek.
    w_.lookup = lookup;
    peek_->SetTextLookup(std::move(lookup));
}

} // namespace tvx
