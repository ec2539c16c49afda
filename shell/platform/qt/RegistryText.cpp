#include "RegistryText.h"

#include <QStringDecoder>
#include <QStringList>
#include <optional>

namespace {

const QString kHeader = QStringLiteral("Windows Registry Editor Version 5.00");
const QString kOldHeader = QStringLiteral("REGEDIT4");
const QString kRoot = QStringLiteral("HKEY_CURRENT_USER");

QString Quoted(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString HexBytes(const QByteArray& data) {
    QStringList bytes;
    for (char byte : data)
        bytes << QString::asprintf("%02x", unsigned(uchar(byte)));
    return bytes.join(QLatin1Char(','));
}

QString FormatData(const RegistryValue& value) {
    if (value.type == 4 && value.data.size() == 4) {
        const auto* b = reinterpret_cast<const uchar*>(value.data.constData());
        const DWORD number = b[0] | (b[1] << 8) | (b[2] << 16) | (DWORD(b[3]) << 24);
        return QString::asprintf("dword:%08x", number);
    }
    if (value.type == 3) return QLatin1String("hex:") + HexBytes(value.data);
    return QString::asprintf("hex(%x):", value.type) + HexBytes(value.data);
}

QString DecodeText(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE")) {
        auto decode = QStringDecoder(QStringDecoder::Utf16LE);
        return decode(bytes.mid(2));
    }
    auto decode = QStringDecoder(QStringDecoder::Utf8);
    return decode(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
}

// Joins the lines that end in a backslash (long hex lists wrap that way).
QStringList LogicalLines(const QString& text) {
    QStringList lines;
    QString pending;
    bool continuing = false;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char('\r'));
        if (continuing) line = line.trimmed();
        pending += line;
        continuing = pending.endsWith(QLatin1Char('\\')) && pending.contains(QLatin1String("=hex"));
        if (continuing) {
            pending.chop(1);
            continue;
        }
        lines << pending;
        pending.clear();
    }
    if (continuing) lines << pending + QLatin1Char('\\'); // cut off mid-value: left to fail below
    return lines;
}

std::optional<QByteArray> ParseHexList(const QString& list) {
    QByteArray data;
    if (list.trimmed().isEmpty()) return data;
    for (const QString& item : list.split(QLatin1Char(','))) {
        const QString byte = item.trimmed();
        bool ok = false;
        const uint value = byte.toUInt(&ok, 16);
        if (byte.size() != 2 || !ok) return std::nullopt;
        data.append(char(value));
    }
    return data;
}

// Reads a quoted name from the start of text; returns the text after the closing quote.
std::optional<QString> ParseQuoted(const QString& text, QString* rest) {
    if (!text.startsWith(QLatin1Char('"'))) return std::nullopt;
    QString name;
    for (int i = 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('"')) {
            *rest = text.mid(i + 1);
            return name;
        }
        if (c == QLatin1Char('\\')) {
            if (++i == text.size()) return std::nullopt;
        }
        name += text[i];
    }
    return std::nullopt;
}

std::optional<RegistryValue> ParseData(const QString& data) {
    RegistryValue value;
    if (data.startsWith(QLatin1String("dword:"))) {
        const QString digits = data.mid(6);
        bool ok = false;
        const uint number = digits.toUInt(&ok, 16);
        if (digits.size() != 8 || !ok) return std::nullopt;
        value.type = 4;
        for (int i = 0; i < 4; ++i)
            value.data.append(char((number >> (8 * i)) & 0xFF));
        return value;
    }
    QString list;
    if (data.startsWith(QLatin1String("hex:"))) {
        value.type = 3;
        list = data.mid(4);
    } else if (data.startsWith(QLatin1String("hex("))) {
        const int close = data.indexOf(QLatin1String("):"));
        bool ok = false;
        value.type = close > 4 ? data.mid(4, close - 4).toUInt(&ok, 16) : 0;
        if (!ok) return std::nullopt;
        list = data.mid(close + 2);
    } else {
        QString rest;
        const auto text = ParseQuoted(data, &rest);
        if (!text || !rest.trimmed().isEmpty()) return std::nullopt;
        value.type = 1;
        const QString terminated = *text + QChar(0);
        for (QChar c : terminated) {
            value.data.append(char(c.unicode() & 0xFF));
            value.data.append(char(c.unicode() >> 8));
        }
        return value;
    }
    const auto bytes = ParseHexList(list);
    if (!bytes) return std::nullopt;
    value.data = *bytes;
    return value;
}

std::optional<RegistryValue> ParseValueLine(const QString& line) {
    QString rest;
    std::optional<QString> name;
    if (line.startsWith(QLatin1String("@=")))
        name = QString(), rest = line.mid(1);
    else
        name = ParseQuoted(line, &rest);
    if (!name || !rest.startsWith(QLatin1Char('='))) return std::nullopt;
    auto value = ParseData(rest.mid(1).trimmed());
    if (value) value->name = *name;
    return value;
}

// "[HKEY_CURRENT_USER\a\b]" gives "a\b"; other roots and deletions are not ours.
std::optional<QString> ParseSection(const QString& line) {
    if (!line.endsWith(QLatin1Char(']'))) return std::nullopt;
    const QString full = line.mid(1, line.size() - 2);
    if (full.compare(kRoot, Qt::CaseInsensitive) == 0) return QString();
    if (!full.startsWith(kRoot + QLatin1Char('\\'), Qt::CaseInsensitive)) return std::nullopt;
    const QString path = full.mid(kRoot.size() + 1);
    if (!CRegistryText::IsValidPath(path)) return std::nullopt;
    return path;
}

} // namespace

const RegistryValue* CRegistryText::FindValue(const RegistryKeyData& key, const QString& name) {
    for (const RegistryValue& value : key.values)
        if (value.name.compare(name, Qt::CaseInsensitive) == 0) return &value;
    return nullptr;
}

bool CRegistryText::StoreValue(RegistryKeyData& key, RegistryValue value) {
    for (RegistryValue& existing : key.values) {
        if (existing.name.compare(value.name, Qt::CaseInsensitive) == 0) {
            // The name keeps the spelling it was first stored with.
            const bool changed = existing.type != value.type || existing.data != value.data;
            existing.type = value.type;
            existing.data = std::move(value.data);
            return changed;
        }
    }
    key.values.push_back(std::move(value));
    return true;
}

bool CRegistryText::IsValidPath(const QString& path) {
    if (path.isEmpty()) return true;
    for (const QString& part : path.split(QLatin1Char('\\')))
        if (part.isEmpty() || part.size() > 255) return false;
    return true;
}

RegistryKeyData* CRegistryText::FindKey(std::vector<RegistryKeyData>& keys, const QString& path) {
    for (RegistryKeyData& key : keys)
        if (key.path.compare(path, Qt::CaseInsensitive) == 0) return &key;
    return nullptr;
}

RegistryKeyData* CRegistryText::AddKeyWithParents(std::vector<RegistryKeyData>& keys,
                                                  const QString& path) {
    if (RegistryKeyData* existing = FindKey(keys, path)) return existing;
    const int cut = path.lastIndexOf(QLatin1Char('\\'));
    if (cut > 0) AddKeyWithParents(keys, path.left(cut));
    keys.push_back(RegistryKeyData{path, {}});
    return &keys.back();
}

QByteArray CRegistryText::Format(const std::vector<RegistryKeyData>& keys) {
    QString text = kHeader + QLatin1String("\n\n");
    for (const RegistryKeyData& key : keys) {
        if (key.path.isEmpty() && key.values.empty()) continue; // the root is implied
        text += QLatin1Char('[') + kRoot;
        if (!key.path.isEmpty()) text += QLatin1Char('\\') + key.path;
        text += QLatin1String("]\n");
        for (const RegistryValue& value : key.values) {
            text += value.name.isEmpty() ? QStringLiteral("@") : Quoted(value.name);
            text += QLatin1Char('=') + FormatData(value) + QLatin1Char('\n');
        }
        text += QLatin1Char('\n');
    }
    return text.toUtf8();
}

CRegistryText::ParseResult CRegistryText::Parse(const QByteArray& bytes) {
    ParseResult result;
    const QStringList lines = LogicalLines(DecodeText(bytes));
    bool seenHeader = false;
    std::optional<QString> section; // where values go; none after a section we cannot use
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
        if (!seenHeader) {
            seenHeader = true;
            if (line == kHeader || line == kOldHeader) continue;
            result.clean = false;
        }
        if (line.startsWith(QLatin1Char('['))) {
            section = ParseSection(line);
            if (section)
                AddKeyWithParents(result.keys, *section);
            else
                result.clean = false;
            continue;
        }
        auto value = ParseValueLine(line);
        if (!value || !section) {
            result.clean = false;
            continue;
        }
        StoreValue(*FindKey(result.keys, *section), std::move(*value));
    }
    if (bytes.isEmpty()) result.clean = true;
    return result;
}
