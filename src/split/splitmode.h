#pragma once

// "Split the marked rang out." (one clip), "Split the marked rang to N equal sections.", or pieces of a given
// length, the last of which takes the rest.
enum class SplitMode
{
    OneClip,
    EqualSections,
    PiecesOfLength,
};
