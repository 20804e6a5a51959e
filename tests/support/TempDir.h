#pragma once

#include <cstdint>
#include <span>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace brickyard::fixtures {

// A fresh folder that is removed with everything in it when the object goes.
// Files are written with plain QFile, not the program's own writer, so the
// writer's tests do not lean on it. Failures throw std::runtime_error.
class TempDir {
public:
    TempDir();

    QString path() const;
    // The full path of a name relative to the folder ("Data/x.ini" allowed).
    QString filePath(const QString& relativePath) const;

    // Write the bytes or the UTF-8 text to the relative path, creating the
    // folders on the way, and return the full path.
    QString writeFile(const QString& relativePath, std::span<const std::uint8_t> bytes) const;
    QString writeText(const QString& relativePath, const QString& text) const;

    // The names of the entries directly in the folder, hidden ones included,
    // sorted.
    QStringList entries() const;

private:
    QTemporaryDir dir_;
};

} // namespace brickyard::fixtures
