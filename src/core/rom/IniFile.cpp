#include "core/rom/IniFile.h"

#include <QFile>

#include "core/FileIO.h"
#include "core/Text.h"

namespace brickyard {
namespace {

// The name as the tables hold it: each character case-folded on its own,
// as QStringView::compare with Qt::CaseInsensitive matches names.
QString Folded(QStringView name) {
    QString folded;
    folded.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name[i], name[i + 1]);
            ++i;
        }
        const char32_t f = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(f)) {
            folded += QChar(QChar::highSurrogate(f));
            folded += QChar(QChar::lowSurrogate(f));
        } else {
            folded += QChar(static_cast<char16_t>(f));
        }
    }
    return folded;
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
            // A repeated section holds what its last occurrence holds.
            current->entries.clear();
            current->keys.clear();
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

IniFile IniFile::Load(const QString& path, qint64 maxBytes) {
    if (!QFile::exists(path)) {
        return {};
    }
    return FromText(ReadWholeTextFile(path, maxBytes));
}

std::optional<QString> IniFile::value(QStringView section, QStringView key) const {
    if (const Section* s = findSection(section)) {
        const auto found = s->keys.constFind(Folded(key));
        if (found != s->keys.cend()) {
            return s->entries[*found].value;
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
    const auto found = sectionIndex_.constFind(Folded(section));
    if (found == sectionIndex_.cend()) {
        return;
    }
    Section& s = sections_[*found];
    std::erase_if(s.entries, [key](const Entry& entry) {
        return QStringView(entry.key).compare(key, Qt::CaseInsensitive) == 0;
    });
    if (s.entries.empty()) {
        sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(*found));
    }
    // Rare (a settings key back at its default): the places are counted anew.
    reindex();
}

void IniFile::reindex() {
    sectionIndex_.clear();
    for (std::size_t n = 0; n < sections_.size(); ++n) {
        Section& s = sections_[n];
        sectionIndex_.insert(Folded(s.name), n);
        s.keys.clear();
        for (std::size_t k = 0; k < s.entries.size(); ++k) {
            s.keys.insert(Folded(s.entries[k].key), k);
        }
    }
}

void IniFile::put(Section& section, QStringView key, const QString& value) {
    QString folded = Folded(key);
    const auto found = section.keys.constFind(folded);
    if (found != section.keys.cend()) {
        section.entries[*found].value = value;
        return;
    }
    section.keys.insert(std::move(folded), section.entries.size());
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

const IniFile::Section* IniFile::findSection(QStringView name) const {
    const auto found = sectionIndex_.constFind(Folded(name));
    return found == sectionIndex_.cend() ? nullptr : &sections_[*found];
}

IniFile::Section& IniFile::sectionFor(QStringView name) {
    QString folded = Folded(name);
    const auto found = sectionIndex_.constFind(folded);
    if (found != sectionIndex_.cend()) {
        return sections_[*found];
    }
    sectionIndex_.insert(std::move(folded), sections_.size());
    sections_.push_back({name.toString(), {}, {}});
    return sections_.back();
}

} // namespace brickyard
