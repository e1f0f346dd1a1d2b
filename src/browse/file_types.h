#pragma once
// File type names by extension, looked up once per extension: a lookup per file is
// far too slow for folders of 100,000 files. A type's name is read only when first asked
// for (the type database reads a file of its own for it): a big folder shows a few of
// its types at a time.

#include <QMimeDatabase>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tvx {

struct FileType {
    QString iconName;  // theme icon of the type
    QString genericIconName;
};

class FileTypeTable {
public:
    // Index of the file's type, added on first sight of its extension.
    uint32_t IndexFor(std::u16string_view fileName);
    const FileType& At(uint32_t index) const { return types_[index]; }
    // The type text shown in the list ("plain text document").
    const QString& Name(uint32_t index) const;
    size_t Count() const { return types_.size(); }
    // Place of every type among the type names in caption order, for sorting by type.
    std::vector<uint32_t> Ranks() const;

private:
    QMimeDatabase mimes_;
    std::unordered_map<std::u16string, uint32_t> byKey_;
    std::vector<FileType> types_;
    std::vector<QMimeType> mimeOf_;
    mutable std::vector<std::optional<QString>> names_;
    // Names come in runs of one type: the last key answers most look-ups. Both strings
    // keep their room, so a look-up allocates nothing.
    std::u16string key_;
    std::u16string lastKey_;
    uint32_t lastIndex_ = 0;
};

// The part of a name the type depends on: from its first dot on (a leading dot of a
// hidden file does not count), ASCII letters lowered: "Archive.TAR.gz" gives ".tar.gz".
QString ExtensionKey(std::u16string_view fileName);
void ExtensionKey(std::u16string_view fileName, std::u16string& key);

} // namespace tvx
