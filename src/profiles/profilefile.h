#pragma once

#include "platform/inifile.h"
#include "profiles/profileparameter.h"

#include <QList>
#include <QString>
#include <cstdint>

// A profile file (".apf"): the output type in "Main", and the parameters named by the numbered keys of
// "Main", each described by its own section. Read and written key by key; a refused write throws
// IniWriteError.
class ProfileFile final
{
public:
    explicit ProfileFile(const QString& path);

    const QString& path() const { return m_ini.fileName(); }
    bool exists() const;

    // "." followed by "Type" exactly as written ("mp4" when absent).
    QString OutputExt() const;
    // "Cut" in "Main": how the pieces are cut ("Smart", "Keyframes"); empty when absent, as in older profiles.
    QString cutText() const;
    // "Para"; 0 when absent, not a number, or below 1.
    std::int32_t parameterCount() const;
    ProfileParameter Parameter(std::int32_t position) const;
    // The positions below parameterCount() whose numbered key names a section, in order. Found from the keys
    // the file holds, so a huge "Para" costs nothing.
    QList<std::int32_t> parameterPositions() const;

    void writeIndex(const QString& section, std::int32_t index);
    // An editable free value is stored as both its caption and its value.
    void writeFreeValue(const QString& section, const QString& value);

private:
    IniFile m_ini;
};
