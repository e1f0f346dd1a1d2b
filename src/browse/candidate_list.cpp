#include "browse/candidate_list.h"

#include "browse/filter_match.h"
#include "platform/dir_listing.h"
#include "platform/file_names.h"
#include "text/message_sink.h"

#include <QDir>

namespace tvx {

namespace {

std::u16string_view View(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())};
}

// Most names are ASCII: widen them without the full decoder.
void DecodeName(std::string_view bytes, std::u16string& out)
{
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
    if (path.isEmpty()) {
        if (directory_.isEmpty()) return DirectoryChange::Unchanged;
        store_.Clear();
        directory_.clear();
        return DirectoryChange::Cleared;
    }
    // A relative path is taken from the old folder.
    QString base = directory_;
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
    if (target == directory_) return DirectoryChange::Unchanged;
    if (!platform::ChangeCurrentDirectory(View(target))) {
        ShowCannotEnter(path);
        return DirectoryChange::Refused;
    }
    directory_ = target;
    return DirectoryChange::Changed;
}

bool CandidateList::ChangeFilter(const QString& filter)
{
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
    store_.Clear();
    if (directory_.isEmpty()) return;
    platform::ChangeCurrentDirectory(View(directory_));
    for (const FilterToken& token : FilterTokens(View(filter_), directoryMode_)) AddEntries(token);
    Sort();
}

void CandidateList::AddEntries(const FilterToken& token)
{
    std::u16string name;
    platform::ForEachDirEntry(View(directory_), [&](const platform::DirEntryInfo& entry) {
        if (entry.isDirectory != directoryMode_) return;
        DecodeName(entry.name, name);
        if (!TokenPasses(token, name)) return;
        ItemNfo nfo{entry.size, entry.modifiedMs, 0};
        if (directoryMode_) {
            nfo.icon = name.front() == u'.' ? kHiddenFolderIcon : kFolderIcon;
        } else {
            nfo.icon = static_cast<int32_t>(types_.IndexFor(name));
        }
        store_.Append(name, nfo);
    });
}

void CandidateList::ColumnClicked(int column)
{
    sortDescending_ = (column == sortColumn_ && sortColumn_ >= 0) ? !sortDescending_ : false;
    sortColumn_ = column;
}

std::vector<uint32_t> CandidateList::Sort()
{
    if (sortColumn_ < 0 || sortColumn_ > 3) return {};
    auto key = static_cast<SortKey>(sortColumn_);
    std::vector<uint32_t> ranks = directoryMode_ ? std::vector<uint32_t>{} : types_.Ranks();
    std::vector<uint32_t> order = store_.SortedOrder(key, sortDescending_, ranks);
    store_.ApplyOrder(order);
    return order;
}

} // namespace tvx
