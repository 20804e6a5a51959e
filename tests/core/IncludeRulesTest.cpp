// The layers of the source tree, as CONTRIBUTING.md lists them: which folder
// may include which. Each folder may include its own files and those of the
// folders below it, never one above it, so no two folders include each other.

#include <map>
#include <string>
#include <vector>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// A folder of src/ and the folders it may include besides itself.
struct Layer {
    QString folder;
    QStringList mayInclude;
};

// Lowest first. A folder's own root files ("core/Error.h") count as the
// lowest room of that program part. Tools lie below the views: they get
// events from the level view, never the view itself.
const std::vector<Layer>& Layers() {
    static const std::vector<Layer> layers = [] {
        const QStringList coreBase = {QStringLiteral("core")};
        QStringList below = coreBase;
        std::vector<Layer> list{{QStringLiteral("core"), {}}};
        const auto add = [&](const QString& folder, const QStringList& extra = {}) {
            list.push_back({folder, below + extra});
        };
        // Core: files, then the formats, then what builds on them.
        add(QStringLiteral("core/files"));
        below.append(QStringLiteral("core/files"));
        for (const char* folder : {"core/patch", "core/rom"}) {
            add(QString::fromLatin1(folder));
        }
        below << QStringLiteral("core/patch") << QStringLiteral("core/rom");
        const QStringList formats = {QStringLiteral("core/compare"), QStringLiteral("core/editing"),
                                     QStringLiteral("core/emulator"),
                                     QStringLiteral("core/exchange"),
                                     QStringLiteral("core/graphics")};
        for (const QString& folder : formats) {
            add(folder);
        }
        below += formats;
        // Where the user keeps things and how many, then what is kept there.
        add(QStringLiteral("core/settings"));
        below.append(QStringLiteral("core/settings"));
        add(QStringLiteral("core/history"));
        below.append(QStringLiteral("core/history"));
        add(QStringLiteral("core/document"));
        below.append(QStringLiteral("core/document"));

        // Beside the core: the demo, the command-line tool, the editor.
        const QStringList core = below;
        list.push_back({QStringLiteral("demo"), core});
        list.push_back({QStringLiteral("cli"), core + QStringList{QStringLiteral("demo")}});
        QStringList app = core;
        for (const char* name : {"app/common", "app/controls", "app/tools", "app/views",
                                 "app/services", "app/dialogs", "app/commands", "app/window"}) {
            const QString folder = QString::fromLatin1(name);
            list.push_back({folder, app});
            app.append(folder);
        }
        list.push_back({QStringLiteral("app"), app});
        return list;
    }();
    return layers;
}

// The folder of a path below src/ ("core/files/FileIO.h" -> "core/files";
// "core/Error.h" -> "core"); empty for a path of one part.
QString FolderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.first(slash);
}

const Layer* LayerOf(const QString& folder) {
    for (const Layer& layer : Layers()) {
        if (layer.folder == folder) {
            return &layer;
        }
    }
    return nullptr;
}

TEST(IncludeRulesTest, NoFolderIncludesOneAboveIt) {
    const QString src = QStringLiteral(BRICKYARD_SOURCE_DIR "/src/");
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"),
                                            QRegularExpression::MultilineOption);
    int files = 0;
    QDirIterator entries(src, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QString relative = path.mid(src.size());
        const QString folder = FolderOf(relative);
        const Layer* layer = LayerOf(folder);
        if (layer == nullptr) {
            ADD_FAILURE() << relative.toStdString()
                          << " lies in a folder the layers do not name; add it to this test "
                             "and to CONTRIBUTING.md";
            continue;
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        ++files;
        for (auto match = include.globalMatch(text); match.hasNext();) {
            const QString included = match.next().captured(1);
            const QString target = FolderOf(included);
            // Includes beside the file ("EditorFixture.h") and generated
            // headers of the build ("ProgramVersion.h") name no folder.
            if (target.isEmpty() || target == folder || !included.contains(u'/')) {
                continue;
            }
            EXPECT_TRUE(layer->mayInclude.contains(target))
                << relative.toStdString() << " includes " << included.toStdString() << ": "
                << folder.toStdString() << " may not include " << target.toStdString();
        }
    }
    EXPECT_GT(files, 100);
}

} // namespace
