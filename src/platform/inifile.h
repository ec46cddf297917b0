#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

// An INI file read and written key by key, with the rules of the platform's private-profile functions:
// names match without regard to case; an absent key gives the caller's default, a present empty one the
// empty text; blanks around a value and one pair of enclosing quotes are dropped; text values are cut to
// 2047 characters; integers follow the integer rule, and a value that breaks it counts as absent.
// A write replaces one key's value (adding the key or the section when needed), keeps every other byte of
// the file, and goes through a temporary file that replaces the old one. A refused write throws IniWriteError.
class IniFile final
{
public:
    explicit IniFile(QString path);

    const QString& fileName() const { return m_path; }

    QString readString(const QString& section, const QString& key, const QString& defaultValue) const;
    std::int32_t readInteger(const QString& section, const QString& key, std::int32_t defaultValue) const;
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;

    bool sectionExists(const QString& section) const; // a header of that name, with or without keys
    bool valueExists(const QString& section, const QString& key) const;
    QStringList readSection(const QString& section) const; // key names, in file order
    QStringList readSections() const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, std::int32_t value);
    void writeBool(const QString& section, const QString& key, bool value); // "1" or "0"

private:
    struct Lines;
    // The file's lines, read and parsed on first use.
    const Lines& parsed() const;

    QString m_path;
    mutable QByteArray m_content;
    mutable bool m_loaded = false;
    mutable std::shared_ptr<const Lines> m_lines;
};
