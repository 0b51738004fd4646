// The one main of every test executable: a QApplication on the offscreen
// platform, settings kept out of the user's folders.
#include "support/XrunRerun.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <QStringList>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    // Before QApplication and gtest take their options out of argv.
    QStringList original;
    for (int i = 0; i < argc; ++i)
        original << QString::fromLocal8Bit(argv[i]);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    XrunRerun::install();
    const int result = RUN_ALL_TESTS();
    return XrunRerun::finish(result, original);
}
