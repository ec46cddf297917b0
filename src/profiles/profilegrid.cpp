/*
 * Maps a Sort value to its grid by a range check over the enum's contiguous values 1 to 3.
 */
#include "profiles/profilegrid.h"

std::optional<ProfileGrid> gridForSort(std::int32_t sort)
{
    if (sort < static_cast<std::int32_t>(ProfileGrid::Video) || sort > static_cast<std::int32_t>(ProfileGrid::Advanced))
        return std::nullopt;
    return static_cast<ProfileGrid>(sort);
}
