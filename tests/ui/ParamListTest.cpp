/*
 * Checks ParamListParser from both ends: bytes are parsed into typed parameters, and fill() puts
 * those into the @(n)@ places of a template, so a value is checked by the text it becomes. The
 * first test also writes the list back and expects the same bytes.
 */
#include <gtest/gtest.h>

#include "Game/ui/data/Markup.h"
#include "Game/ui/data/ParamListParser.h"

namespace {

std::string fill(const ParamListParser& list, std::string_view pattern) {
    return list.calculateNewRbfStrByOldRbfStr(pattern);
}

TEST(ParamListTest, EveryTypeIsReadAndWrittenBack) {
    // The first two bytes are the count. Codes 0x10F6 and 250 carry no value and fill in as
    // nothing, yet keep their index. The ParamInt8 that the list starts with must be gone after
    // parsing.
    SerBuffer buffer({0,    8,                                   //
                      241,  0xFF,                                //
                      242,  0xFF, 0xFF,                          //
                      243,  0xFF, 0xFF, 0xFF, 0xFE,              //
                      0x10, 246,                                 // a two-byte code
                      244,  0,    0,    0,    1,    0, 0, 0, 2,  //
                      250,                                       // an unknown code
                      245,  1,                                   //
                      246,  0,    2,    'h',  'i'});
    ParamListParser list{ParamInt8{1}};
    EXPECT_TRUE(list.parseParamList(buffer));
    EXPECT_EQ(fill(list, "@(0)@ @(1)@ @(2)@ [@(3)@] @(4)@ [@(5)@] @(6)@ @(7)@"),
              "-1 65535 -2 [] 4294967298 [] true hi");
    EXPECT_EQ(list.getParamAtIndex(3)->getParamType(), kmParamType(0x10F6));

    SerBuffer written;
    writeFields(written, list);
    EXPECT_EQ(written, buffer);
}

TEST(ParamListTest, AListCutShortKeepsWhatCameAndZeroesTheCutValue) {
    // The count claims 65535 entries, and the int32 after code 243 has two of its four bytes.
    SerBuffer buffer({0xFF, 0xFF, 241, 7, 243, 1, 2});
    ParamListParser list;
    EXPECT_FALSE(list.parseParamList(buffer));
    EXPECT_EQ(list.getParamList().size(), 2u);
    EXPECT_EQ(fill(list, "@(0)@ @(1)@"), "7 0");
}

TEST(ParamListTest, Placeholders) {
    const ParamListParser list{ParamString{"小岚"}, ParamBool{false}};
    // Leading digits make the index: "1x" is 1 and "x" is 0.
    EXPECT_EQ(fill(list, "@(0)@来信@(1x)@"), "小岚来信false");
    EXPECT_EQ(fill(list, "@(x)@"), "小岚");
    EXPECT_EQ(fill(list, "[@(5)@@(-1)@@(99999999999999999999)@]"), "[]");
    EXPECT_EQ(fill(list, "@(1)@ @(0) @("), "false @(0) @(");
    EXPECT_EQ(fill({}, "@(0)@"), "@(0)@");
    EXPECT_EQ(fill({ParamString{"{prop}@(0)@"}}, "@(0)@"), escapeMarkup("{prop}@(0)@"));
}

TEST(ParamListTest, AHostileTemplateCannotMultiplyALongText) {
    std::string pattern;
    for (int i = 0; i < 10'000; ++i) pattern += "@(0)@";
    // Unbounded, this would be 600 million characters.
    EXPECT_LT(fill({ParamString{std::string(60'000, 'x')}}, pattern).size(), 1'000'000u);
}

}  // namespace
