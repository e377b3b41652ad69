#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace test {

// A fresh empty folder that is the working folder for as long as this lives; the one before is
// restored after.
class TemporaryWorkingFolder {
public:
    TemporaryWorkingFolder() : previous_(QDir::currentPath()) {
        entered_ = folder_.isValid() && QDir::setCurrent(folder_.path());
    }
    ~TemporaryWorkingFolder() { QDir::setCurrent(previous_); }
    TemporaryWorkingFolder(const TemporaryWorkingFolder&) = delete;
    TemporaryWorkingFolder& operator=(const TemporaryWorkingFolder&) = delete;

    bool entered() const { return entered_; }

private:
    QTemporaryDir folder_;
    QString previous_;
    bool entered_ = false;
};

} // namespace test
