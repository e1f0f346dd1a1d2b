/*
 * Keeps one folder's rename candidates and fills them by reading the folder in steps.
 * ChangeDirectory, ChangeFilter and ChangeDirectoryMode only update state and report whether a
 * refill is needed. CandidateFill reads the folder once per filter token. It skips entries by
 * their kind before it decodes their names, tests each name against the current token, and appends
 * the matches with their size, date and icon to rows of its own. Finish moves those rows into the
 * list and sorts them. The process's current directory is set to the list's folder on each
 * successful change and again when each fill starts.
 */
#include "browse/candidate_list.h"

#include "browse/filter_match.h"
#include "platform/dir_listing.h"
#include "platform/file_names.h"
#include "text/message_sink.h"

#include <climits>
#include <QDir>

namespace tvx {

namespace {

std::u16string_view View(const QString& text)
{
    // Wraps the QString's own UTF-16 buffer without copying, so the view is only usable while that
    // QString lives unchanged.
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())};
}

// Most names are ASCII: widen them without the full decoder.
void DecodeName(std::string_view bytes, std::u16string& out)
{
    // Widens byte by byte; on the first byte of 0x80 or above, whatever was built so far is
    // replaced by the full decoding of the whole name.
    out.clear();
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            out = platform::DecodeFileName(bytes);
            return;
        }
        out += static_cast<char16_t>(c);
    }
}

void ShowCannotEnter(const QString& path)
{
    Message message;
    // Shows the path as the caller passed it, not the resolved target.
    message.text = u"Cannot change the current directory to [" + path.toStdU16String() + u"] !";
    message.caption = u"Change Folder (TNrvFileListViewW::SetDirectory)";
    message.captionId = 26595;
    message.textId = 26590;
    message.textArgs = {path.toStdU16String()};
    message.icon = MsgIcon::Warning;
    ShowMessage(message);
}

void ShowCannotReadCurrent()
{
    Message message;
    message.text = u"Error getting current directory!";
    message.caption = u"GetFullDirC";
    message.icon = MsgIcon::Warning;
    ShowMessage(message);
}

} // namespace

DirectoryChange CandidateList::ChangeDirectory(const QString& path)
{
    // An empty path clears both rows and folder; it reports Unchanged when there was already no
    // folder.
    if (path.isEmpty()) {
        if (directory_.isEmpty()) return DirectoryChange::Unchanged;
        store_.Clear();
        directory_.clear();
        return DirectoryChange::Cleared;
    }
    // A relative path is taken from the old folder.
    QString base = directory_;
    // With no folder yet, a relative path is resolved from the process's current directory; if
    // that cannot be read, nothing changes and Refused is returned.
    if (base.isEmpty() && !QDir::isAbsolutePath(path)) {
        base = QString::fromStdU16String(platform::CurrentDirectory());
        if (base.isEmpty()) {
            ShowCannotReadCurrent();
            return DirectoryChange::Refused;
        }
    }
    // The folder keeps the form it was reached by: through a link to a folder it stays
    // the link's path, as the folder tree shows it.
    const QString target = QDir::cleanPath(QDir::isAbsolutePath(path) ? path : base + QLatin1Char('/') + path);
    // The comparison is exact: with folder "/a/b", the path "../b" cleans to "/a/b" and gives
    // Unchanged without touching the current directory.
    if (target == directory_) return DirectoryChange::Unchanged;
    if (!platform::ChangeCurrentDirectory(View(target))) {
        ShowCannotEnter(path);
        return DirectoryChange::Refused;
    }
    // The folder is stored only after the change succeeded, so Refused keeps the old folder.
    directory_ = target;
    return DirectoryChange::Changed;
}

bool CandidateList::ChangeFilter(const QString& filter)
{
    // Case differences alone do not count: "*.TXT" after "*.txt" returns false and the stored text
    // stays "*.txt".
    if (filter.compare(filter_, Qt::CaseInsensitive) == 0) return false;
    filter_ = filter;
    return true;
}

bool CandidateList::ChangeDirectoryMode(bool on)
{
    if (on == directoryMode_) return false;
    directoryMode_ = on;
    return true;
}

void CandidateList::Fill()
{
    CandidateFill fill(*this);
    // Step is given an unlimited budget, so this loop runs until the whole folder has been read
    // for every token.
    while (!fill.Step(INT_MAX)) {
    }
    fill.Finish();
}

void CandidateList::RestoreDirectory(const QString& previous)
{
    directory_ = previous;
    // The rows are left as they are, and a failure to enter the previous folder is not reported.
    if (!previous.isEmpty()) platform::ChangeCurrentDirectory(View(previous));
}

CandidateFill::CandidateFill(CandidateList& list) : list_(list)
{
    // Without a folder there are no tokens and no reader, so Step returns true at once and Finish
    // installs empty rows.
    if (list.directory_.isEmpty()) return;
    platform::ChangeCurrentDirectory(View(list.directory_));
    tokens_ = FilterTokens(View(list.filter_), list.directoryMode_);
    token_ = 0;
    // An empty token list leaves no reader, so nothing is read.
    if (!tokens_.empty()) reader_ = std::make_unique<platform::FolderReader>(View(list.directory_));
}

CandidateFill::~CandidateFill() = default;

bool CandidateFill::NextToken()
{
    reader_.reset();
    // Returns false once the last token is done; otherwise the folder is read again from its
    // start.
    if (++token_ >= tokens_.size()) return false;
    // Each piece of the filter lists its matches in turn, in the folder's order.
    reader_ = std::make_unique<platform::FolderReader>(View(list_.directory_));
    return true;
}

bool CandidateFill::Step(int entries)
{
    while (reader_) {
        for (; entries > 0; --entries) {
            if (!reader_->Next()) break;
            Take();
        }
        // The budget counts across tokens. Example: Step(100) with 30 entries left for token 0
        // reads those 30, moves to token 1 and reads 70 of its entries, then returns false. The
        // budget is spent, even when the reader has just reached its end; the next call finds that
        // end and moves on.
        if (entries == 0) return false;
        if (!NextToken()) break;
    }
    return true;
}

void CandidateFill::Take()
{
    const bool directoryMode = list_.directoryMode_;
    // The folder tells most entries' kinds: files are not looked at in Directory Mode,
    // nor folders in File mode; an entry is looked at only when the filter takes it.
    const platform::EntryType type = reader_->Type();
    // Kinds other than these three fall through and are decided by the facts below.
    if (directoryMode ? (type == platform::EntryType::File || type == platform::EntryType::Other)
                      : type == platform::EntryType::Directory) {
        return;
    }
    DecodeName(reader_->Name(), name_);
    // Only the current token is tested here.
    if (!TokenPasses(tokens_[token_], name_)) return;
    platform::EntryFacts facts;
    // Entries whose facts cannot be read are dropped, and isDirectory must agree with the mode.
    if (!reader_->Facts(facts) || facts.isDirectory != directoryMode) return;
    ItemNfo nfo{facts.size, facts.modifiedMs, 0};
    if (directoryMode) {
        // TokenPasses rejects empty names, so front() has a unit to read.
        nfo.icon = name_.front() == u'.' ? kHiddenFolderIcon : kFolderIcon;
    } else {
        nfo.icon = static_cast<int32_t>(list_.types_.IndexFor(name_));
    }
    rows_.Append(name_, nfo);
}

void CandidateFill::Finish()
{
    // The list's old rows are replaced only here, and Sort does nothing when no sort column is
    // set.
    reader_.reset();
    rows_.ShrinkToFit();
    list_.store_ = std::move(rows_);
    list_.Sort();
}

void CandidateList::ColumnClicked(int column)
{
    // The same column toggles the direction; any other column, or the first click, sets ascending.
    // Example: a click on 2 while 2 is ascending gives descending, then a click on 1 gives
    // ascending on 1.
    sortDescending_ = (column == sortColumn_ && sortColumn_ >= 0) ? !sortDescending_ : false;
    sortColumn_ = column;
}

std::vector<uint32_t> CandidateList::Sort()
{
    // Only columns 0 to 3 map to a SortKey; -1 (unsorted) leaves the rows untouched.
    if (sortColumn_ < 0 || sortColumn_ > 3) return {};
    auto key = static_cast<SortKey>(sortColumn_);
    // Only the type order needs the type names.
    std::vector<uint32_t> ranks =
        key == SortKey::Type && !directoryMode_ ? types_.Ranks() : std::vector<uint32_t>{};
    std::vector<uint32_t> order = store_.SortedOrder(key, sortDescending_, ranks);
    // The order is also returned so that callers can map each new row to its old one.
    store_.ApplyOrder(order);
    return order;
}

} // namespace tvx
