/*
 * Formats a ProgressState both as the translatable progress line and as a compact JSON object.
 * Both read the same fields, and only the line adds the label.
 */
#include "cli/progressstate.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

QString renderProgressLine(const ProgressState& state)
{
    // The two clock texts fill %6 and %7 in a single call.
    return QCoreApplication::translate("ProgressState",
                                       "[%1/%2] %3  Current: %4%  Total: %5%  Elapsed: %6  Remaining: %7")
        .arg(state.pieceNumber)
        .arg(state.pieceCount)
        .arg(state.label)
        .arg(state.currentPosition)
        .arg(state.totalPosition)
        .arg(state.elapsed, state.remaining);
}

QByteArray renderProgressJson(const ProgressState& state)
{
    const QJsonObject object{
        {QStringLiteral("piece"), state.pieceNumber},       {QStringLiteral("pieces"), state.pieceCount},
        {QStringLiteral("current"), state.currentPosition}, {QStringLiteral("total"), state.totalPosition},
        {QStringLiteral("elapsed"), state.elapsed},         {QStringLiteral("remaining"), state.remaining},
    };
    // QJsonObject keeps its keys sorted, so they come out in alphabetical order, as the header's
    // example shows.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
