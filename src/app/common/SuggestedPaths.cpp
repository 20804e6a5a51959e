/*
 * Works out the paths that dialogs offer and resolves typed ones, both from the open image's
 * folder, with an empty text standing for no folder.
 */
#include "app/common/SuggestedPaths.h"

#include <QDir>
#include <QFileInfo>

#include "core/document/RomDocument.h"

namespace brickyard {

QString ImageFolder(const RomDocument& document) {
    if (!document.isOpen() || document.fileName().isEmpty()) {
        return {};
    }
    return QFileInfo(document.fileName()).absolutePath();
}

QString SuggestedPath(const RomDocument& document, const QString& name) {
    const QString folder = ImageFolder(document);
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

QString ImageBaseName(const RomDocument& document) {
    // Only the last extension is dropped: "level.v2.nes" gives "level.v2".
    const QString base =
        document.isOpen() ? QFileInfo(document.fileName()).completeBaseName() : QString();
    return base.isEmpty() ? QStringLiteral("level") : base;
}

QString ResolvedAgainst(const QString& folder, const QString& typed) {
    if (typed.isEmpty() || folder.isEmpty() || !QFileInfo(typed).isRelative()) {
        return typed;
    }
    // Cleaning resolves the dots: "../out/a.png" typed against /roms becomes /out/a.png.
    return QDir::cleanPath(QDir(folder).filePath(typed));
}

QString TypedPath(const RomDocument& document, const QString& typed) {
    return ResolvedAgainst(ImageFolder(document), typed);
}

QString WithDefaultSuffix(const QString& path, const QString& suffix) {
    // Any extension counts, not just the wanted one: "take.2" stays as it is.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) {
        return path;
    }
    return path + u'.' + suffix;
}

} // namespace brickyard
