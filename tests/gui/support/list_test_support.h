#pragma once
// Folders made for a test, and a message sink that records what the list shows.

#include "text/message_sink.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

namespace listtest {

// A temporary folder to fill with files and subfolders by name (raw bytes allowed).
class Folder {
public:
    Folder();
    ~Folder();  // removes names that are not valid UTF-8 too
    QString Path() const { return dir_.path(); }
    QString PathOf(const QString& name) const { return dir_.filePath(name); }
    void AddFile(const QByteArray& name, qint64 size = 0, qint64 modifiedSecs = -1);
    void AddFiles(const QStringList& names);
    void AddFolder(const QByteArray& name);

private:
    QTemporaryDir dir_;
};

class MessageRecorder : public tvx::MessageSink {
public:
    int Show(const tvx::Message& message) override;
    std::vector<tvx::Message> shown;
    QStringList Texts() const;
};

} // namespace listtest
