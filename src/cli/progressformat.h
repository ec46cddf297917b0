#pragma once

// How brindlecut-split shows its progress on standard error.
enum class ProgressFormat
{
    Text, // lines for people, redrawn in place on a terminal
    Json, // one JSON object a line, for scripts
};
