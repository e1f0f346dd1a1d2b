#include "browse/ui/file_list_view.h"
#include "gui/support/list_test_support.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using tvx::TNrvFileListViewW;

namespace {

QStringList Captions(const TNrvFileListViewW& list)
{
    QStringList captions;
    for (int i = 0; i < list.ItemCount(); ++i) captions.append(list.ItemAt(i));
    return captions;
}

} // namespace

class TestCandidateList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsFilesOfFolderSortedByName()
    {
        listtest::Folder folder;
        folder.AddFiles({"b.txt", "a.txt", "C.txt"});
        folder.AddFolder("sub");
        TNrvFileListViewW list;
        QAbstractItemModelTester tester(list.Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.SetSortColumn(0);
        QVERIFY(list.SetDirectory(folder.Path()));
        QCOMPARE(Captions(list), (QStringList{"a.txt", "b.txt", "C.txt"}));
    }
};

QTEST_MAIN(TestCandidateList)
#include "test_candidate_list.moc"
