#include "clRegistryKey.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

// An INI file drops a group that holds nothing, while a registry key exists until it is
// deleted; an empty key therefore keeps this one hidden value.
const QString kKeyMarker = QStringLiteral("(key)");

const QString kStringTag = QStringLiteral("sz:");
const QString kNumberTag = QStringLiteral("dword:");
const QString kBinaryTag = QStringLiteral("hex:");

struct Store {
    std::unique_ptr<QSettings> settings;
    QString filePath;
    bool tagged = true;
};

Store &TheStore()
{
    static Store store;
    return store;
}

QSettings &Settings()
{
    Store &store = TheStore();
    if (!store.settings) {
        if (!store.filePath.isEmpty()) {
            store.settings = std::make_unique<QSettings>(store.filePath, QSettings::IniFormat);
            store.tagged = true;
        } else {
#if defined(Q_OS_WIN)
            store.settings = std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER"), QSettings::NativeFormat);
            store.tagged = false;
#else
            store.settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                         QStringLiteral("Brindle"), QStringLiteral("Quillon"));
            store.tagged = true;
#endif
        }
    }
    return *store.settings;
}

thread_local clRegistryKey::Error t_lastError = clRegistryKey::Error::None;

bool Fail(clRegistryKey::Error error)
{
    t_lastError = error;
    return false;
}

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool IsUsableName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           name != kKeyMarker;
}

QString Join(const QString &group, const QString &name)
{
    return group.isEmpty() ? name : group + QLatin1Char('/') + name;
}

QStringList ChildGroups(const QString &group)
{
    QSettings &settings = Settings();
    settings.beginGroup(group);
    QStringList children = settings.childGroups();
    settings.endGroup();
    return children;
}

QStringList ChildKeys(const QString &group)
{
    QSettings &settings = Settings();
    settings.beginGroup(group);
    QStringList keys = settings.childKeys();
    settings.endGroup();
    return keys;
}

// The entry of list equal to name ignoring case, or an empty string.
QString FindIgnoringCase(const QStringList &list, const QString &name)
{
    for (const QString &entry : list)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return QString();
}

bool IsHex(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
    });
}

QVariant Encode(clRegistryKey::Type type, const QVariant &payload)
{
    if (!TheStore().tagged)
        return payload;
    switch (type) {
    case clRegistryKey::Type::String:
        return kStringTag + payload.toString();
    case clRegistryKey::Type::Number:
        return kNumberTag + QStringLiteral("%1").arg(payload.toUInt(), 8, 16, QLatin1Char('0'));
    case clRegistryKey::Type::Binary:
        return kBinaryTag + QString::fromLatin1(payload.toByteArray().toHex());
    case clRegistryKey::Type::None:
        break;
    }
    return QVariant();
}

// The type of a stored value and its payload (QString, uint or QByteArray); Type::None when
// the stored value is not one this store writes.
clRegistryKey::Type Decode(const QVariant &stored, QVariant &payload)
{
    using Type = clRegistryKey::Type;
    if (!TheStore().tagged) {
        switch (stored.typeId()) {
        case QMetaType::QString:
            payload = stored;
            return Type::String;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            payload = QVariant(static_cast<uint>(stored.toULongLong()));
            return Type::Number;
        case QMetaType::QByteArray:
            payload = stored;
            return Type::Binary;
        default:
            return Type::None;
        }
    }
    if (stored.typeId() != QMetaType::QString)
        return Type::None;
    const QString text = stored.toString();
    if (text.startsWith(kStringTag)) {
        payload = text.mid(kStringTag.size());
        return Type::String;
    }
    if (text.startsWith(kNumberTag)) {
        const QString digits = text.mid(kNumberTag.size());
        bool ok = false;
        const uint number = digits.toUInt(&ok, 16);
        if (!ok || digits.isEmpty() || digits.size() > 8 || !IsHex(digits))
            return Type::None;
        payload = QVariant(number);
        return Type::Number;
    }
    if (text.startsWith(kBinaryTag)) {
        const QString digits = text.mid(kBinaryTag.size());
        if (digits.size() % 2 != 0 || !IsHex(digits))
            return Type::None;
        payload = QByteArray::fromHex(digits.toLatin1());
        return Type::Binary;
    }
    return Type::None;
}

} // namespace

clRegistryKey::~clRegistryKey()
{
    Close();
}

bool clRegistryKey::OpenRead(std::string_view path)
{
    return Open(path, false);
}

bool clRegistryKey::OpenWrite(std::string_view path)
{
    return Open(path, true);
}

bool clRegistryKey::Open(std::string_view path, bool create)
{
    Close();
    const QStringList parts = FromUtf8(path).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return Fail(Error::BadName);
    QString exact;
    for (const QString &part : parts) {
        if (!IsUsableName(part))
            return Fail(Error::BadName);
        exact = Join(exact, part);
    }
    // The usual case, a key spelled as it was written, is found without looking through the
    // sub-keys of every level above it (each a pass over the store below that level).
    if (!ChildKeys(exact).isEmpty() || !ChildGroups(exact).isEmpty()) {
        m_group = ToUtf8(exact);
        m_open = true;
        return true;
    }
    QString group;
    bool exists = true;
    for (const QString &part : parts) {
        const QString stored = exists ? FindIgnoringCase(ChildGroups(group), part) : QString();
        exists = !stored.isEmpty();
        if (!exists && !create)
            return Fail(Error::NotFound);
        group = Join(group, exists ? stored : part);
    }
    m_group = ToUtf8(group);
    m_open = true;
    if (!exists)
        KeepKeyAlive();
    return true;
}

void clRegistryKey::Close()
{
    if (m_dirty)
        Flush();
    m_group.clear();
    m_open = false;
    m_dirty = false;
}

void clRegistryKey::KeepKeyAlive()
{
    if (!TheStore().tagged)
        return;
    const QString group = FromUtf8(m_group);
    if (ChildKeys(group).isEmpty() && ChildGroups(group).isEmpty()) {
        Settings().setValue(Join(group, kKeyMarker), QString());
        m_dirty = true;
    }
}

bool clRegistryKey::ValueKey(std::string_view name, std::string &key) const
{
    if (!m_open)
        return Fail(Error::NotFound);
    const QString wanted = FromUtf8(name);
    if (!IsUsableName(wanted))
        return Fail(Error::BadName);
    const QString group = FromUtf8(m_group);
    const QString exact = Join(group, wanted);
    if (Settings().contains(exact)) {
        key = ToUtf8(exact);
        return true;
    }
    const QString stored = FindIgnoringCase(ChildKeys(group), wanted);
    key = ToUtf8(Join(group, stored.isEmpty() ? wanted : stored));
    return true;
}

bool clRegistryKey::ReadValue(std::string_view name, Type wanted, QVariant &payload) const
{
    std::string key;
    if (!ValueKey(name, key))
        return false;
    const QVariant stored = Settings().value(FromUtf8(key));
    if (!stored.isValid())
        return false; // a missing value is no error
    const Type type = Decode(stored, payload);
    if (type == Type::None)
        return Fail(Error::BadValue);
    if (type != wanted)
        return Fail(Error::WrongType);
    return true;
}

clRegistryKey::Type clRegistryKey::TypeOf(std::string_view name) const
{
    std::string key;
    if (!ValueKey(name, key))
        return Type::None;
    QVariant payload;
    return Decode(Settings().value(FromUtf8(key)), payload);
}

bool clRegistryKey::ReadString(std::string_view name, std::string &value) const
{
    QVariant payload;
    if (!ReadValue(name, Type::String, payload))
        return false;
    value = ToUtf8(payload.toString());
    return true;
}

bool clRegistryKey::ReadNumber(std::string_view name, std::uint32_t &value) const
{
    QVariant payload;
    if (!ReadValue(name, Type::Number, payload))
        return false;
    value = payload.toUInt();
    return true;
}

bool clRegistryKey::ReadNumber(std::string_view name, std::int32_t &value) const
{
    std::uint32_t number = 0;
    if (!ReadNumber(name, number))
        return false;
    value = static_cast<std::int32_t>(number);
    return true;
}

bool clRegistryKey::ReadBool(std::string_view name, bool &value) const
{
    std::uint32_t number = 0;
    if (!ReadNumber(name, number))
        return false;
    value = number != 0;
    return true;
}

bool clRegistryKey::ReadBinary(std::string_view name, std::vector<std::uint8_t> &value) const
{
    QVariant payload;
    if (!ReadValue(name, Type::Binary, payload))
        return false;
    const QByteArray bytes = payload.toByteArray();
    value.assign(bytes.begin(), bytes.end());
    return true;
}

bool clRegistryKey::WriteValue(std::string_view name, Type type, const QVariant &payload)
{
    std::string key;
    if (!ValueKey(name, key))
        return false;
    QSettings &settings = Settings();
    settings.setValue(FromUtf8(key), Encode(type, payload));
    settings.remove(Join(FromUtf8(m_group), kKeyMarker));
    m_dirty = true;
    return true;
}

bool clRegistryKey::WriteString(std::string_view name, std::string_view value)
{
    return WriteValue(name, Type::String, FromUtf8(value));
}

bool clRegistryKey::WriteNumber(std::string_view name, std::uint32_t value)
{
    return WriteValue(name, Type::Number, QVariant(static_cast<uint>(value)));
}

bool clRegistryKey::WriteBinary(std::string_view name, const void *data, std::size_t size)
{
    if ((data == nullptr && size != 0) || size > static_cast<std::size_t>(std::numeric_limits<qsizetype>::max()))
        return Fail(Error::BadValue);
    return WriteValue(name, Type::Binary,
                      QByteArray(static_cast<const char *>(data), static_cast<qsizetype>(size)));
}

bool clRegistryKey::DeleteValue(std::string_view name)
{
    std::string key;
    if (!ValueKey(name, key))
        return false;
    const QString stored = FromUtf8(key);
    if (!Settings().contains(stored))
        return Fail(Error::NotFound);
    Settings().remove(stored);
    m_dirty = true;
    KeepKeyAlive();
    return true;
}

bool clRegistryKey::DeleteKey(std::string_view subKey)
{
    if (!m_open)
        return Fail(Error::NotFound);
    const QStringList parts = FromUtf8(subKey).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return Fail(Error::BadName);
    QString group = FromUtf8(m_group);
    for (const QString &part : parts) {
        if (!IsUsableName(part))
            return Fail(Error::BadName);
        const QString stored = FindIgnoringCase(ChildGroups(group), part);
        if (stored.isEmpty())
            return Fail(Error::NotFound);
        group = Join(group, stored);
    }
    Settings().remove(group);
    m_dirty = true;
    KeepKeyAlive();
    return true;
}

namespace {

QStringList SortedChildGroups(const QString &group)
{
    QStringList children = ChildGroups(group);
    std::sort(children.begin(), children.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return children;
}

} // namespace

bool clRegistryKey::EnumKey(std::int32_t index, std::string &name) const
{
    if (!m_open)
        return Fail(Error::NotFound);
    const QStringList children = SortedChildGroups(FromUtf8(m_group));
    if (index < 0 || index >= children.size())
        return false;
    name = ToUtf8(children[index]);
    return true;
}

bool clRegistryKey::EnumKeys(std::vector<std::string> &names) const
{
    names.clear();
    if (!m_open)
        return Fail(Error::NotFound);
    for (const QString &child : SortedChildGroups(FromUtf8(m_group)))
        names.push_back(ToUtf8(child));
    return true;
}

clRegistryKey::Error clRegistryKey::LastError()
{
    return t_lastError;
}

void clRegistryKey::ClearLastError()
{
    t_lastError = Error::None;
}

void clRegistryKey::UseStoreFile(const std::string &path)
{
    Store &store = TheStore();
    if (store.settings)
        store.settings->sync();
    store.settings.reset();
    store.filePath = FromUtf8(path);
}

std::string clRegistryKey::StoreLocation()
{
    return ToUtf8(Settings().fileName());
}

bool clRegistryKey::Flush()
{
    QSettings &settings = Settings();
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return Fail(Error::StoreFailed);
    return true;
}
