/*
 * Parses INI text into ordered sections and entries, edits them and writes them back. The vectors
 * hold the data and its order, while two hash tables only map names to places in them. Each place
 * is stored plus one, so the 0 that a hash creates for a new name means "not there yet". Code that
 * adds, removes or moves entries must keep the tables in step, including the switch at
 * kIndexedKeys keys from searching a section to indexing it.
 */
#include "core/rom/IniFile.h"

#include <algorithm>

#include <QFile>

#include "core/Text.h"
#include "core/files/FileIO.h"

namespace brickyard {

// Must ignore case just as operator== does, or equal names could land in different buckets and not
// be found.
std::size_t IniFile::Name::hash(std::size_t seed) const {
    return CaseInsensitiveHash(text, seed);
}

QStringView PlatformLineBreak() {
#ifdef Q_OS_WIN
    return u"\r\n";
#else
    return u"\n";
#endif
}

IniFile IniFile::FromText(QStringView text) {
    IniFile ini;
    const QList<QStringView> lines = SplitLines(text);
    // Room for every section at once, so the table never grows.
    const auto sections = std::count_if(lines.begin(), lines.end(), [](QStringView line) {
        return TrimBlanks(line).startsWith(u'[');
    });
    ini.sectionIndex_.reserve(sections);
    ini.sections_.reserve(static_cast<std::size_t>(sections));
    std::optional<std::size_t> current;
    for (const QStringView raw : lines) {
        const QStringView line = TrimBlanks(raw);
        if (line.isEmpty() || line.startsWith(u';')) {
            continue;
        }
        // A line such as "[abc" is no header: it is read as a key line if it holds "=", and
        // otherwise skipped, and the current section stays.
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            current = ini.sectionFor(TrimBlanks(line.mid(1, line.size() - 2)));
            // A repeated section holds what its last occurrence holds.
            ini.clear(*current);
            continue;
        }
        // Only the first "=" divides the line, so "path=a=b" gives the key "path" with the value
        // "a=b".
        const qsizetype equals = line.indexOf(u'=');
        if (!current || equals < 0) {
            continue;
        }
        ini.put(*current, TrimBlanks(line.left(equals)),
                TrimBlanks(line.mid(equals + 1)).toString());
    }
    return ini;
}

IniFile IniFile::Load(const QString& path, qint64 maxBytes) {
    if (!QFile::exists(path)) {
        return {};
    }
    return FromText(ReadWholeTextFile(path, maxBytes));
}

std::optional<QString> IniFile::value(QStringView section, QStringView key) const {
    if (const std::optional<std::size_t> s = findSection(section)) {
        if (const std::optional<std::size_t> k = findKey(*s, key)) {
            return sections_[*s].entries[*k].value;
        }
    }
    return std::nullopt;
}

void IniFile::setValue(QStringView section, QStringView key, const QString& value) {
    // A value is one line of the file. A line break in it (a chosen path may
    // hold one) would start lines of its own that read back as other keys.
    put(sectionFor(section), key, SplitLines(value).value(0).toString());
}

QStringList IniFile::keys(QStringView section) const {
    QStringList names;
    if (const std::optional<std::size_t> s = findSection(section)) {
        for (const Entry& entry : sections_[*s].entries) {
            names.append(entry.key);
        }
    }
    return names;
}

// Does nothing when the section is unknown. A section that holds no entries afterwards is erased,
// even if the key was not in it.
void IniFile::removeValue(QStringView section, QStringView key) {
    const std::optional<std::size_t> s = findSection(section);
    if (!s) {
        return;
    }
    std::vector<Entry>& entries = sections_[*s].entries;
    std::erase_if(entries, [key](const Entry& entry) {
        return entry.key.compare(key, Qt::CaseInsensitive) == 0;
    });
    if (entries.empty()) {
        // Erasing moves the later sections down by one, which makes their numbers in both tables
        // wrong until reindex has run.
        sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(*s));
    }
    // Rare (a settings key back at its default): the places are counted anew.
    reindex();
}

void IniFile::reindex() {
    sectionIndex_.clear();
    keyIndex_.clear();
    for (std::size_t n = 0; n < sections_.size(); ++n) {
        sectionIndex_.insert(Name{sections_[n].name}, n + 1);
        const std::vector<Entry>& entries = sections_[n].entries;
        // The same threshold as in findKey, put and clear: a section that shrinks from 16 keys to
        // 15 leaves the table and is searched directly again.
        if (entries.size() >= kIndexedKeys) {
            for (std::size_t k = 0; k < entries.size(); ++k) {
                keyIndex_.insert(KeyName{n, {entries[k].key}}, k + 1);
            }
        }
    }
}

std::optional<std::size_t> IniFile::findKey(std::size_t section, QStringView key) const {
    const std::vector<Entry>& entries = sections_[section].entries;
    if (entries.size() < kIndexedKeys) {
        for (std::size_t k = 0; k < entries.size(); ++k) {
            if (entries[k].key.compare(key, Qt::CaseInsensitive) == 0) {
                return k;
            }
        }
        return std::nullopt;
    }
    // The section number is part of the key, so equal key names in different sections stay apart
    // in the shared table.
    const auto found = keyIndex_.constFind(KeyName{section, {key.toString()}});
    if (found == keyIndex_.cend()) {
        return std::nullopt;
    }
    return *found - 1;
}

void IniFile::put(std::size_t section, QStringView key, const QString& value) {
    std::vector<Entry>& entries = sections_[section].entries;
    if (entries.size() < kIndexedKeys) {
        if (const std::optional<std::size_t> k = findKey(section, key)) {
            entries[*k].value = value;
            return;
        }
        entries.push_back({key.toString(), value});
        // The 16th key moves the whole section into the table, since from now on findKey looks
        // only there and would miss the first 15.
        if (entries.size() == kIndexedKeys) {
            for (std::size_t k = 0; k < entries.size(); ++k) {
                keyIndex_.insert(KeyName{section, {entries[k].key}}, k + 1);
            }
        }
        return;
    }
    QString text = key.toString();
    // One look-up: a new key's place starts as 0.
    std::size_t& place = keyIndex_[KeyName{section, {text}}];
    if (place != 0) {
        entries[place - 1].value = value;
        return;
    }
    entries.push_back({std::move(text), value});
    // The size after the append is the new entry's index plus one, the form the table stores.
    place = entries.size();
}

void IniFile::clear(std::size_t section) {
    std::vector<Entry>& entries = sections_[section].entries;
    // The table entries go first, while the key names are still there to look them up. Left
    // behind, they would point at places that no longer exist once the section had grown to 16
    // keys again.
    if (entries.size() >= kIndexedKeys) {
        for (const Entry& entry : entries) {
            keyIndex_.remove(KeyName{section, {entry.key}});
        }
    }
    // The section itself stays, so its index and its place in the file do not change.
    entries.clear();
}

QString IniFile::toText(QStringView lineBreak) const {
    QString text;
    for (const Section& s : sections_) {
        text += u'[' + s.name + u']';
        text += lineBreak;
        for (const Entry& entry : s.entries) {
            text += entry.key + u'=' + entry.value;
            text += lineBreak;
        }
        text += lineBreak;
    }
    return text;
}

void IniFile::save(const QString& path) const {
    const QByteArray utf8 = toText(PlatformLineBreak()).toUtf8();
    WriteWholeFile(path, {reinterpret_cast<const std::uint8_t*>(utf8.constData()),
                          static_cast<std::size_t>(utf8.size())});
}

std::optional<std::size_t> IniFile::findSection(QStringView name) const {
    const auto found = sectionIndex_.constFind(Name{name.toString()});
    if (found == sectionIndex_.cend()) {
        return std::nullopt;
    }
    return *found - 1;
}

std::size_t IniFile::sectionFor(QStringView name) {
    QString text = name.toString();
    // One look-up: a new section's place starts as 0.
    std::size_t& place = sectionIndex_[Name{text}];
    // A new name is appended and its place filled in at once; a known one keeps its place and the
    // spelling it was first written with.
    if (place == 0) {
        sections_.push_back({std::move(text), {}});
        place = sections_.size();
    }
    return place - 1;
}

} // namespace brickyard
