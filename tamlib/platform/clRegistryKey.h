#pragma once
// One open key of the per-user settings store, addressed like a registry key under the current
// user: "software\Brindle\Quillon\1.0\players\Ann\klondike".
//
// The store is Qt's settings store: the registry under HKEY_CURRENT_USER on Windows, an INI
// file elsewhere (~/.config/Brindle/Quillon.conf). An INI file keeps only text, so there every
// value carries its type in front ("sz:", "dword:", "hex:") and a string "5", the number 5 and
// a block read back as what they were. Key and value names are matched ignoring case, as the
// registry does: an existing key or value keeps the spelling it was first written with.
//
// A value that is not there leaves the caller's variable unchanged and is not an error; every
// other failure (a name that cannot be a key, a value of another type, a store that cannot be
// written) is recorded as the thread's last error and otherwise reported only by the result.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QVariant;

class clRegistryKey {
public:
    enum class Type { None, String, Number, Binary };
    enum class Error { None, BadName, NotFound, WrongType, BadValue, StoreFailed };

    clRegistryKey() = default;
    ~clRegistryKey();
    clRegistryKey(const clRegistryKey &) = delete;
    clRegistryKey &operator=(const clRegistryKey &) = delete;

    // Opens an existing key; false when it does not exist.
    bool OpenRead(std::string_view path);
    // Opens a key, creating it and the keys above it when needed.
    bool OpenWrite(std::string_view path);
    // Closes the key; what was written through it is in the store afterwards.
    void Close();
    bool IsOpen() const { return m_open; }

    bool ReadString(std::string_view name, std::string &value) const;
    bool ReadNumber(std::string_view name, std::int32_t &value) const;
    bool ReadNumber(std::string_view name, std::uint32_t &value) const;
    // A number; any value other than 0 reads as true.
    bool ReadBool(std::string_view name, bool &value) const;
    bool ReadBinary(std::string_view name, std::vector<std::uint8_t> &value) const;
    Type TypeOf(std::string_view name) const;

    bool WriteString(std::string_view name, std::string_view value);
    bool WriteNumber(std::string_view name, std::uint32_t value);
    bool WriteNumber(std::string_view name, std::int32_t value)
    {
        return WriteNumber(name, static_cast<std::uint32_t>(value));
    }
    bool WriteBool(std::string_view name, bool value) { return WriteNumber(name, std::uint32_t(value ? 1 : 0)); }
    bool WriteBinary(std::string_view name, const void *data, std::size_t size);
    bool WriteBinary(std::string_view name, const std::vector<std::uint8_t> &data)
    {
        return WriteBinary(name, data.data(), data.size());
    }

    bool DeleteValue(std::string_view name);
    // Deletes a sub-key (a path relative to this key) with everything below it.
    bool DeleteKey(std::string_view subKey);
    // The name of the index-th sub-key, in name order with case ignored; false past the last.
    bool EnumKey(std::int32_t index, std::string &name) const;
    // Every sub-key's name in that order at once: one look through the store, where EnumKey
    // takes one per index.
    bool EnumKeys(std::vector<std::string> &names) const;

    // The last error recorded on this thread.
    static Error LastError();
    static void ClearLastError();

    // Puts the store in an INI file of this path (tests, portable use); an empty path returns
    // to the user's own store. Whatever was written is flushed first.
    static void UseStoreFile(const std::string &path);
    // Where the store lives: the INI file's path, or the registry location on Windows.
    static std::string StoreLocation();
    // Writes pending changes to the store.
    static bool Flush();

private:
    bool Open(std::string_view path, bool create);
    // The store's key of a value of this key, spelled as stored when it exists; false (and
    // the error recorded) for a name that cannot be a value name.
    bool ValueKey(std::string_view name, std::string &key) const;
    bool ReadValue(std::string_view name, Type wanted, QVariant &payload) const;
    bool WriteValue(std::string_view name, Type type, const QVariant &payload);
    void KeepKeyAlive();

    std::string m_group; // the key's path in the store, '/'-separated, spelled as stored
    bool m_open = false;
    bool m_dirty = false;
};
