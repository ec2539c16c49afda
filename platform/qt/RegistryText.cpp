/*
 * Turns the text of a .reg export into a tree of keys and values, and such a tree back into text.
 * Parse decodes the bytes, joins wrapped lines and hands each logical line to a lambda that either
 * opens a section or stores a value in the open one. Format walks the keys in order and writes a
 * section for each. Both vectors in the tree are mirrored by a hash of positions, so entries must
 * be added through AddKeyWithParents and StoreValue, which keep the two in step. Neither of these
 * checks names or paths: callers do that first with IsValidPath and IsValidName.
 */
#include "RegistryText.h"

#include <QStringDecoder>
#include <QStringList>
#include <functional>
#include <optional>

namespace {

const QString kHeader = QStringLiteral("Windows Registry Editor Version 5.00");
// Accepted when reading only; Format writes the header above.
const QString kOldHeader = QStringLiteral("REGEDIT4");
const QString kRoot = QStringLiteral("HKEY_CURRENT_USER");

QString Quoted(const QString& text) {
    QString escaped = text;
    // Backslashes go first: done second, this would also double the ones added before quotes. The
    // text a"b\c becomes "a\"b\\c".
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

bool HasLoneSurrogate(const QString& text) {
    // A proper pair is stepped over as one, so its low half is not mistaken for a lone one.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

QString HexBytes(const QByteArray& data) {
    QStringList bytes;
    // The cast to uchar matters where char is signed: byte FF would otherwise widen to a negative
    // number and print as ffffffff.
    for (char byte : data)
        bytes << QString::asprintf("%02x", unsigned(uchar(byte)));
    return bytes.join(QLatin1Char(','));
}

// The text of a string value that reads back as the same bytes when written quoted: one
// terminator at the end and nothing a line or the file's encoding cannot hold.
std::optional<QString> QuotableText(const RegistryValue& value) {
    const qsizetype units = value.data.size() / 2;
    // Refusing zero units also keeps the length below from becoming -1. Six bytes are three units:
    // two characters and the terminator.
    if (value.type != 1 || value.data.size() % 2 != 0 || units == 0) return std::nullopt;
    QString text(units - 1, Qt::Uninitialized);
    const auto* b = reinterpret_cast<const uchar*>(value.data.constData());
    for (qsizetype i = 0; i < units; ++i) {
        const QChar c(ushort(b[2 * i] | (b[2 * i + 1] << 8)));
        // The unit must be null exactly when it is the last one. A missing terminator or a null in
        // the middle sends the value to the hex form, which keeps its bytes as they are.
        if (c.isNull() != (i == units - 1) || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return std::nullopt;
        if (i < units - 1) text[i] = c;
    }
    if (HasLoneSurrogate(text)) return std::nullopt;
    return text;
}

// Each value keeps the form it is read in: a string written as hex would grow sixfold.
QString FormatData(const RegistryValue& value) {
    // The readable forms are used only when they lose nothing. A value of type 4 that is not four
    // bytes long falls through to hex(4): and keeps its length.
    if (const std::optional<QString> text = QuotableText(value)) return Quoted(*text);
    if (value.type == 4 && value.data.size() == 4) {
        const auto* b = reinterpret_cast<const uchar*>(value.data.constData());
        // The lowest byte comes first: 02 01 00 00 gives dword:00000102. The top byte is made
        // unsigned before the shift so that it cannot run into an int's sign bit.
        const DWORD number = b[0] | (b[1] << 8) | (b[2] << 16) | (DWORD(b[3]) << 24);
        return QString::asprintf("dword:%08x", number);
    }
    if (value.type == 3) return QLatin1String("hex:") + HexBytes(value.data);
    // The type is written in hexadecimal, as ParseData reads it: type 11 becomes hex(b):.
    return QString::asprintf("hex(%x):", value.type) + HexBytes(value.data);
}

// Undecodable bytes, and lone surrogates that no encoding could write back, give nothing.
std::optional<QString> DecodeText(const QByteArray& bytes) {
    const bool utf16 = bytes.startsWith("\xFF\xFE");
    auto decode = QStringDecoder(utf16 ? QStringDecoder::Utf16LE : QStringDecoder::Utf8);
    const QByteArray body = utf16                              ? bytes.mid(2)
                            : bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3)
                                                               : bytes;
    QString text = decode(body);
    // An odd byte count leaves half a UTF-16 unit at the end, so the text counts as undecodable.
    if (decode.hasError() || (utf16 && body.size() % 2 != 0)) return std::nullopt;
    if (HasLoneSurrogate(text)) return std::nullopt;
    return text;
}

// Splits the text into lines, joining the lines of a hex value that end in a backslash (long
// hex lists wrap that way). Stops, false, at a line longer than the limit.
bool ForEachLogicalLine(const QString& text, const std::function<bool(const QString&)>& take) {
    QString pending;
    bool continuing = false;
    qsizetype from = 0;
    // The bound is inclusive so that the text after the last line break is taken too, even when it
    // is empty; from then passes the size and ends the loop.
    while (from <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), from);
        if (end < 0) end = text.size();
        QString line = text.mid(from, end - from);
        from = end + 1;
        line.remove(QLatin1Char('\r'));
        if (continuing) line = line.trimmed();
        const bool hexValue = continuing || line.contains(QLatin1String("=hex"));
        pending += line;
        // Checked at each join, so a long run of continued lines is stopped before it can pile up.
        if (pending.size() > CRegistryText::kMaxLineChars) return false;
        continuing = hexValue && pending.endsWith(QLatin1Char('\\'));
        if (continuing) {
            pending.chop(1);
            continue;
        }
        if (!take(pending)) return false;
        pending.clear();
    }
    // Cut off mid-value: left to fail as a value.
    return !continuing || take(pending + QLatin1Char('\\'));
}

// No lone surrogates: the file's encoding could not hold them.
bool IsPrintable(const QString& text) {
    // Control characters are refused because a line break inside a name or path would split its
    // line in the written file.
    for (QChar c : text)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F)) return false;
    return !HasLoneSurrogate(text);
}

// Both indexes are keyed by this form, so every insertion and lookup has to go through it or names
// differing in case would become separate entries.
QString Folded(const QString& text) {
    return text.toCaseFolded();
}

std::optional<QByteArray> ParseHexList(const QString& list) {
    QByteArray data;
    // A blank list is valid data of no bytes. Splitting it would give one empty item, which the
    // check below rejects.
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
        // The character after a backslash is taken literally, whatever it is, which undoes Quoted.
        // From "a\"b"=x come the name a"b and the rest =x.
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
        // All eight digits are required; toUInt alone would accept a shorter number.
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
        // The parenthesis must leave room for a digit: in hex(7): it is at 5. With no digits or no
        // parenthesis ok stays false, and the 0 is not used.
        value.type = close > 4 ? data.mid(4, close - 4).toUInt(&ok, 16) : 0;
        if (!ok) return std::nullopt;
        list = data.mid(close + 2);
    } else {
        QString rest;
        const auto text = ParseQuoted(data, &rest);
        if (!text || !rest.trimmed().isEmpty()) return std::nullopt;
        value.type = 1;
        // Puts back the terminator that QuotableText leaves out, so an empty quoted string becomes
        // two zero bytes.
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
    // The rest keeps its equals sign, so both kinds of name pass the same check below. An empty
    // name stands for the default value.
    if (line.startsWith(QLatin1String("@=")))
        name = QString(), rest = line.mid(1);
    else
        name = ParseQuoted(line, &rest);
    if (!name || !rest.startsWith(QLatin1Char('='))) return std::nullopt;
    if (!CRegistryText::IsValidName(*name)) return std::nullopt;
    auto value = ParseData(rest.mid(1).trimmed());
    if (value) value->name = *name;
    return value;
}

// "[HKEY_CURRENT_USER\a\b]" gives "a\b"; other roots and deletions are not ours.
std::optional<QString> ParseSection(const QString& line) {
    if (!line.endsWith(QLatin1Char(']'))) return std::nullopt;
    const QString full = line.mid(1, line.size() - 2);
    // An empty path is a successful result, the root itself, and differs from nullopt.
    if (full.compare(kRoot, Qt::CaseInsensitive) == 0) return QString();
    // The backslash is part of the comparison, so a root whose name merely begins the same way is
    // not accepted.
    if (!full.startsWith(kRoot + QLatin1Char('\\'), Qt::CaseInsensitive)) return std::nullopt;
    const QString path = full.mid(kRoot.size() + 1);
    if (!CRegistryText::IsValidPath(path)) return std::nullopt;
    return path;
}

// A section deeper, or with a longer part, than any key we would store.
bool SectionPastLimits(const QString& line) {
    // The root's name is counted as a part too, hence the one extra level allowed below.
    int parts = 0;
    for (QStringView part : QStringView(line).split(QLatin1Char('\\')))
        if (part.size() > CRegistryText::kMaxNameChars || ++parts > CRegistryText::kMaxDepth + 1)
            return true;
    return false;
}

} // namespace

// The result points into the key's vector and can dangle once another value is added to that key.
const RegistryValue* CRegistryText::FindValue(const RegistryKeyData& key, const QString& name) {
    const auto it = key.valueIndex.constFind(Folded(name));
    return it == key.valueIndex.constEnd() ? nullptr : &key.values[*it];
}

CRegistryText::StoreResult CRegistryText::StoreValue(RegistryTree& tree, RegistryKeyData& key,
                                                     RegistryValue value) {
    // Tested before anything is touched, so a refused replacement leaves the old value intact.
    if (value.data.size() > kMaxDataBytes) return StoreResult::Full;
    const QString folded = Folded(value.name);
    const auto it = key.valueIndex.constFind(folded);
    if (it != key.valueIndex.constEnd()) {
        // The name keeps the spelling it was first stored with.
        RegistryValue& existing = key.values[*it];
        const bool changed = existing.type != value.type || existing.data != value.data;
        existing.type = value.type;
        existing.data = std::move(value.data);
        return changed ? StoreResult::Changed : StoreResult::Unchanged;
    }
    // Only a new name counts against the limit, which covers the whole tree; existing values can
    // still be replaced when it is reached.
    if (tree.valueCount >= kMaxValues) return StoreResult::Full;
    // The size before the push is the position the new value will get, so this line must come
    // before the next.
    key.valueIndex.insert(folded, key.values.size());
    key.values.push_back(std::move(value));
    ++tree.valueCount;
    return StoreResult::Changed;
}

bool CRegistryText::IsValidName(const QString& name) {
    return name.size() <= kMaxNameChars && IsPrintable(name);
}

bool CRegistryText::IsValidPath(const QString& path) {
    if (path.isEmpty()) return true;
    int depth = 0;
    // A leading, trailing or doubled backslash yields an empty part and so fails.
    for (QStringView part : QStringView(path).split(QLatin1Char('\\'))) {
        if (part.isEmpty() || part.size() > kMaxNameChars || ++depth > kMaxDepth) return false;
    }
    return IsPrintable(path);
}

// The pointer is good only until a key is added, as that may move the whole vector.
RegistryKeyData* CRegistryText::FindKey(RegistryTree& tree, const QString& path) {
    const auto it = tree.keyIndex.constFind(Folded(path));
    return it == tree.keyIndex.constEnd() ? nullptr : &tree.keys[*it];
}

RegistryKeyData* CRegistryText::AddKeyWithParents(RegistryTree& tree, const QString& path) {
    if (RegistryKeyData* existing = FindKey(tree, path)) return existing;
    // Parents are added first by recursion: a\b\c adds a, then a\b, then itself. A path without a
    // backslash ends it, so the root is not added as a parent.
    const qsizetype cut = path.lastIndexOf(QLatin1Char('\\'));
    if (cut > 0 && !AddKeyWithParents(tree, path.left(cut))) return nullptr;
    // Checked after the parents, since they use up room. With 999 keys, adding a\b stores a as the
    // last one and then fails; a stays in the tree.
    if (tree.keys.size() >= kMaxKeys) return nullptr;
    tree.keyIndex.insert(Folded(path), tree.keys.size());
    tree.keys.push_back(RegistryKeyData{path, {}, {}});
    return &tree.keys.back();
}

namespace {

// A key's section and values, or nothing for a root without values (it is implied).
QString KeyText(const RegistryKeyData& key) {
    // Any other key without values still gets its section, or it would be lost on the next read.
    if (key.path.isEmpty() && key.values.empty()) return QString();
    QString text = QLatin1Char('[') + kRoot;
    if (!key.path.isEmpty()) text += QLatin1Char('\\') + key.path;
    text += QLatin1String("]\n");
    for (const RegistryValue& value : key.values) {
        text += value.name.isEmpty() ? QStringLiteral("@") : Quoted(value.name);
        text += QLatin1Char('=') + FormatData(value) + QLatin1Char('\n');
    }
    return text + QLatin1Char('\n');
}

} // namespace

// A text can grow when written: parents get sections of their own, UTF-16 text becomes UTF-8.
bool CRegistryText::FitsInFile(const RegistryTree& tree) {
    // The sum must follow what Format writes. The header is plain ASCII, so its characters count
    // as bytes; the keys are measured after encoding.
    qsizetype size = (kHeader + QLatin1String("\n\n")).size();
    for (const RegistryKeyData& key : tree.keys) {
        size += KeyText(key).toUtf8().size();
        if (size > kMaxFileBytes) return false;
    }
    return true;
}

// Does not test the size: a caller that needs the limit kept asks FitsInFile.
QByteArray CRegistryText::Format(const RegistryTree& tree) {
    QString text = kHeader + QLatin1String("\n\n");
    for (const RegistryKeyData& key : tree.keys)
        text += KeyText(key);
    return text.toUtf8();
}

CRegistryText::ParseResult CRegistryText::Parse(const QByteArray& bytes) {
    ParseResult result;
    const std::optional<QString> text = DecodeText(bytes);
    bool seenHeader = false;
    RegistryKeyData* section = nullptr; // where values go; none after a section we cannot use
    // Returning false abandons the whole text. A line that is merely not understood clears the
    // clean flag and returns true, so reading goes on.
    const auto takeLine = [&](const QString& raw) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) return true;
        if (!seenHeader) {
            seenHeader = true;
            if (line == kHeader || line == kOldHeader) return true;
            // A first line that is no header is still handled below as a section or value, so a
            // file that lost its header keeps its contents.
            result.clean = false;
        }
        if (line.startsWith(QLatin1Char('['))) {
            const std::optional<QString> path = ParseSection(line);
            // Looked up anew for each section because adding keys can move the earlier ones. A
            // section under another root leaves this null, and the values after it are skipped
            // instead of landing in the previous key.
            section = path ? AddKeyWithParents(result.tree, *path) : nullptr;
            if (!path) result.clean = false;
            return path ? section != nullptr : !SectionPastLimits(line); // past a limit: give up
        }
        std::optional<RegistryValue> value = ParseValueLine(line);
        if (!value || !section) {
            result.clean = false;
            return true;
        }
        // A repeated name replaces the earlier value and is not counted as damage.
        return StoreValue(result.tree, *section, std::move(*value)) != StoreResult::Full;
    };
    if (!text || !ForEachLogicalLine(*text, takeLine) || !FitsInFile(result.tree)) {
        result.tree = RegistryTree{};
        result.clean = false;
    }
    if (bytes.isEmpty()) result.clean = true;
    return result;
}
