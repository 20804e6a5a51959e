#include "core/rom/IniFile.h"

#include <QFile>

#include "core/FileIO.h"
#include "core/Text.h"

namespace brickyard {
namespace {

bool sameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QStringView PlatformLineBreak() {
#ifdef Q_OS_WIN
    return u"\r\n";
#else
    return u"\n";
#endif
}

IniFile IniFile::FromText(QStringView text) {
    IniFile ini;
    Section* current = nullptr;
    for (const QStringView raw : SplitLines(text)) {
        const QStringView line = TrimBlanks(raw);
        if (line.isEmpty() || line.startsWith(u';')) {
            continue;
        }
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            current = &ini.sectionFor(TrimBlanks(line.mid(1, line.size() - 2)));
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (current == nullptr || equals < 0) {
            continue;
        }
        put(*current, TrimBlanks(line.left(equals)), TrimBlanks(line.mid(equals + 1)).toString());
    }
    return ini;
}

IniFile IniFile::Load(const QString& path) {
    if (!QFile::exists(path)) {
        return {};
    }
    return FromText(ReadWholeTextFile(path));
}

std::optional<QString> IniFile::value(QStringView section, QStringView key) const {
    if (const Section* s = findSection(section)) {
        for (const Entry& entry : s->entries) {
            if (sameName(entry.key, key)) {
                return entry.value;
            }
        }
    }
    return std::nullopt;
}

void IniFile::setValue(QStringView section, QStringView key, const QString& value) {
    // A value is one line of the file. A line break in it (a chosen path may
    // hold one) would start lines of its own that read back as other keys.
    put(sectionFor(section), key, SplitLines(value).value(0).toString());
}

void IniFile::removeValue(QStringView section, QStringView key) {
    Section* s = findSection(section);
    if (s == nullptr) {
        return;
    }
    std::erase_if(s->entries, [key](const Entry& entry) {
        return QStringView(entry.key).compare(key, Qt::CaseInsensitive) == 0;
    });
    if (s->entries.empty()) {
        std::erase_if(sections_, [s](const Section& other) { return &other == s; });
    }
}

void IniFile::put(Section& section, QStringView key, const QString& value) {
    for (Entry& entry : section.entries) {
        if (sameName(entry.key, key)) {
            entry.value = value;
            return;
        }
    }
    section.entries.push_back({key.toString(), value});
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

IniFile::Section* IniFile::findSection(QStringView name) {
    for (Section& s : sections_) {
        if (sameName(s.name, name)) {
            return &s;
        }
    }
    return nullptr;
}

const IniFile::Section* IniFile::findSection(QStringView name) const {
    return const_cast<IniFile*>(this)->findSection(name);
}

IniFile::Section& IniFile::sectionFor(QStringView name) {
    if (Section* s = findSection(name)) {
        return *s;
    }
    sections_.push_back({name.toString(), {}});
    return sections_.back();
}

} // namespace brickyard
