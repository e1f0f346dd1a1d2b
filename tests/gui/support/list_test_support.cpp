/*
 * Implements temporary folders that tests fill by raw byte names, with chosen sizes and
 * modification times. Auto-removal by QTemporaryDir is turned off, and the destructor deletes the
 * tree itself with nftw, depth first and without following links. MessageRecorder keeps every
 * message and always answers OK.
 */
#include "gui/support/list_test_support.h"

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtTest>

namespace listtest {

Folder::Folder()
{
    QVERIFY(dir_.isValid());
    dir_.setAutoRemove(false);
}

Folder::~Folder()
{
    // FTW_DEPTH removes contents before their folder, and FTW_PHYS removes links themselves rather
    // than their targets.
    QByteArray path = QFile::encodeName(dir_.path());
    ::nftw(path.constData(), [](const char* p, const struct stat*, int, FTW*) { return ::remove(p); }, 16,
           FTW_DEPTH | FTW_PHYS);
}

void Folder::AddFile(const QByteArray& name, qint64 size, qint64 modifiedSecs)
{
    QByteArray path = QFile::encodeName(dir_.path()) + '/' + name;
    int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    QVERIFY2(fd >= 0, path.constData());
    // ftruncate gives the file the requested size without writing data.
    if (size > 0) QVERIFY(::ftruncate(fd, size) == 0);
    if (modifiedSecs >= 0) {
        // Access and modification times are both set to modifiedSecs; a negative value leaves the
        // creation times.
        struct timespec times[2] = {{modifiedSecs, 0}, {modifiedSecs, 0}};
        QVERIFY(::futimens(fd, times) == 0);
    }
    ::close(fd);
}

void Folder::AddFiles(const QStringList& names)
{
    for (const QString& name : names) AddFile(name.toUtf8());
}

void Folder::AddFolder(const QByteArray& name)
{
    QByteArray path = QFile::encodeName(dir_.path()) + '/' + name;
    QVERIFY2(::mkdir(path.constData(), 0755) == 0, path.constData());
}

int MessageRecorder::Show(const tvx::Message& message)
{
    shown.push_back(message);
    // Every message is answered OK, whatever its buttons.
    return tvx::kIdOk;
}

QStringList MessageRecorder::Texts() const
{
    QStringList texts;
    for (const auto& message : shown) texts.append(QString::fromStdU16String(message.text));
    return texts;
}

} // namespace listtest
