#pragma once

#include <QStringList>

// The encoder keeps only the last "-vf" and the last "-af" it is given, so profile switches that each add a
// filter (a size, a deinterlacer, a volume, a codec's limits) are joined into one chain per kind of stream,
// in their order, where the first of them stood. A size "WxH" after "-s" becomes a scale at the end of the
// video chain that fits the picture within that box turned to the source's orientation, keeping its aspect and
// even dimensions: a portrait source is never squashed. Every other switch stays as it is.
QStringList joinFilterSwitches(const QStringList& switches);
