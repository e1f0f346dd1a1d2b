#include "app/main_window.h"

#include <QtTest>

class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void titleNamesProgramVersionAndPurpose()
    {
        tvx::TfrmTVX window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Tavrenix v1.0 - File/Directory Rename Utility"));
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
