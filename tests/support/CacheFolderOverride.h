#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace brickyard::fixtures {

// Points the user's cache folder (where test copies go) at a folder of the
// test's own while it lives.
class CacheFolderOverride {
public:
    explicit CacheFolderOverride(const QString& folder)
        : wasSet_(qEnvironmentVariableIsSet(kName)), old_(qgetenv(kName)) {
        qputenv(kName, QFile::encodeName(folder));
    }
    ~CacheFolderOverride() {
        if (wasSet_) {
            qputenv(kName, old_);
        } else {
            qunsetenv(kName);
        }
    }
    CacheFolderOverride(const CacheFolderOverride&) = delete;
    CacheFolderOverride& operator=(const CacheFolderOverride&) = delete;

private:
    static constexpr const char* kName = "XDG_CACHE_HOME";
    bool wasSet_;
    QByteArray old_;
};

} // namespace brickyard::fixtures
