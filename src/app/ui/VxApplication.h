#pragma once

#include <QApplication>

// The application object of the runtime: an error that escapes an event
// handler is logged and the program runs on.
class VxApplication : public QApplication {
    Q_OBJECT
public:
    VxApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
