// main() of a dialog test: the application as the program sets it up (IPAGothic,
// Japanese buttons), then the test object.
#pragma once

#include <QApplication>
#include <QTest>

#include "ui/app_start.h"

#define SAPLOMU_DIALOG_TEST_MAIN(TestClass)  \
    int main(int argc, char** argv) {        \
        ui::PrepareApplication();            \
        QApplication app(argc, argv);        \
        ui::StartApplication(app);           \
        TestClass t;                         \
        return QTest::qExec(&t, argc, argv); \
    }
