#pragma once

#include <optional>
#include <vector>

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace brickyard {

// An INI file held in memory, read and written by the program's own rules
// (the description file and the settings file share them):
// - lines are trimmed of blanks and control characters at both ends; empty
//   lines and lines beginning with ";" are skipped;
// - "[name]" starts a section; "key = value" lines belong to the section
//   above them; lines before the first section are ignored;
// - section and key names match without regard to case;
// - a key that occurs more than once in a section keeps its first place and
//   the value of its last occurrence;
// - a section that occurs more than once keeps its first place and name, and
//   holds what its last occurrence holds: keys found only in an earlier one
//   are not read.
// Sections and keys are found by hash, so reading takes time in proportion
// to the size of the file.
// Writing keeps every section and key in its place, drops comments and blank
// lines, ends each section with one empty line and adds new sections and
// keys at the end of the file or of their section.
class IniFile {
public:
    IniFile() = default;

    static IniFile FromText(QStringView text);
    // A missing file reads as an empty one; one that exists but cannot be
    // read throws Error("Cannot open file <path>"), one larger than maxBytes
    // the error of ReadWholeFile.
    static IniFile Load(const QString& path, qint64 maxBytes);

    std::optional<QString> value(QStringView section, QStringView key) const;
    // Sets the value, cut at its first line break: nothing after one could be
    // read back as part of the value.
    void setValue(QStringView section, QStringView key, const QString& value);
    // The keys of a section as the file names them, in its order.
    QStringList keys(QStringView section) const;
    // Removes the key; a section left without keys goes too.
    void removeValue(QStringView section, QStringView key);

    // The whole file, each line ended by lineBreak.
    QString toText(QStringView lineBreak) const;
    // Writes toText with the platform's line break, as UTF-8, atomically.
    void save(const QString& path) const;

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };
    // A section or key name as the tables hold it: equal to another that
    // differs only in case. It shares the text of the name written.
    struct Name {
        QString text;
        friend bool operator==(const Name& a, const Name& b) {
            return a.text.compare(b.text, Qt::CaseInsensitive) == 0;
        }
        // Alike for names that differ only in case.
        std::size_t hash(std::size_t seed) const;
        friend std::size_t qHash(const Name& name, std::size_t seed = 0) { return name.hash(seed); }
    };
    // A key of one section.
    struct KeyName {
        std::size_t section;
        Name key;
        friend bool operator==(const KeyName&, const KeyName&) = default;
        friend std::size_t qHash(const KeyName& name, std::size_t seed) {
            return qHashMulti(seed, name.section, name.key);
        }
    };

    // The index of the section, or nothing.
    std::optional<std::size_t> findSection(QStringView name) const;
    // The index of the section, added at the end of the file when it is new.
    std::size_t sectionFor(QStringView name);
    // The key's place in the section's entries, or nothing.
    std::optional<std::size_t> findKey(std::size_t section, QStringView key) const;
    // Sets the key's value, or adds the key at the end of the section.
    void put(std::size_t section, QStringView key, const QString& value);
    // Forgets every key of the section.
    void clear(std::size_t section);
    // Finds every section and key again after some were removed.
    void reindex();

    // A section with fewer keys is searched key by key: nearly every section
    // is that small, and comparing a few names costs less than a table.
    static constexpr std::size_t kIndexedKeys = 16;

    std::vector<Section> sections_;
    // Name -> 1 + index into sections_.
    QHash<Name, std::size_t> sectionIndex_;
    // The keys of every section of kIndexedKeys or more keys, in one table
    // (one per section would cost more than it saves) -> 1 + index into the
    // section's entries.
    QHash<KeyName, std::size_t> keyIndex_;
};

// The platform's line break: CR LF on Windows, LF elsewhere.
QStringView PlatformLineBreak();

} // namespace brickyard
