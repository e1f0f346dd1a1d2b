#pragma once
// A batch of up to 64 localized texts, read by id from one language file in one go.
// Every read names its innate (English) text, which stands in for whatever the file
// does not give: the innate language, an unreadable file or a missing id.

#include <QString>

#include <array>
#include <initializer_list>
#include <optional>
#include <span>

namespace tvx {

class TNrvResStringContainer {
public:
    static constexpr int kMaxIds = 64;
    static constexpr int kBufferChars = 4096;

    // The ids end at the first value of 0 or less; at most 64 are taken.
    explicit TNrvResStringContainer(const QString& path = QString(), std::span<const int> ids = {});
    virtual ~TNrvResStringContainer() = default;

    // Replaces the batch and loads it; returns the number of ids taken.
    int SetIds(std::span<const int> ids);
    int SetIds(std::initializer_list<int> ids) { return SetIds(std::span<const int>(ids.begin(), ids.size())); }
    void SetPath(const QString& path) { path_ = path; }
    const QString& Path() const { return path_; }
    int Count() const { return count_; }
    int Id(int index) const { return index >= 0 && index < count_ ? ids_[index] : 0; }

    // Reads the batch from the file at the path. An empty path or a file that cannot be
    // read leaves every text of the batch empty (so the innate texts show).
    void Load();

    // The slot's text when it is not empty, else the innate text.
    QString Get(int index, const QString& innate) const;
    int GetLength(int index, const QString& innate) const { return static_cast<int>(Get(index, innate).size()); }
    // As Get; a translation that is exactly "|" also gives the innate text.
    QString GetOrInnate(int index, const QString& innate) const;

private:
    QString path_;
    std::array<QString, kMaxIds> strings_;
    std::array<int, kMaxIds> ids_{};
    int count_ = 0;
};

} // namespace tvx
