/*
 * Checks two comma-list helpers. SplitCommaList keeps only the items a comma closes, including
 * spaces and empty items, so any text after the last comma is dropped. findCaption returns the
 * index of the first caption that matches regardless of case, or nullopt if none does.
 */
#include "profiles/commalist.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

TEST(SplitCommaList, KeepsEveryItemThatEndsWithAComma)
{
    const struct
    {
        const char* text;
        QStringList items;
    } cases[] = {
        {"a,b,c,", {"a", "b", "c"}}, {"a,b,c", {"a", "b"}},  {"a", {}},        {"", {}},
        {",x,", {"", "x"}},          {"a, b,", {"a", " b"}}, {",,", {"", ""}}, {"Low,High", {"Low"}},
        {" a ,", {" a "}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitCommaList(QString::fromUtf8(c.text)), c.items) << c.text;
}

TEST(FindCaption, MatchesWithoutRegardToCaseAndTakesTheFirst)
{
    const QStringList captions = {"Codec A", "Codec B", "codec b", ""};
    EXPECT_EQ(findCaption(captions, "codec b"), 1);
    EXPECT_EQ(findCaption(captions, "CODEC A"), 0);
    EXPECT_EQ(findCaption(captions, ""), 3);
    EXPECT_EQ(findCaption(captions, "Codec"), std::nullopt);
    EXPECT_EQ(findCaption({}, ""), std::nullopt);
}
