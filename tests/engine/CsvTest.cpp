/*
 * Feeds small texts to ReadCsv and compares the separator, header and rows it returns, or the
 * error it gives instead. The header line alone settles the separator, which then holds for all
 * later lines. Comments and empty lines are dropped unless they lie inside a quoted value. Line
 * numbers, in errors and for rows, count physical lines from 1, dropped ones included.
 */
#include "engine/Csv.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace qf {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The numbers of the lines on which rows start are not part of a case; the last test in the file
// checks them.
struct ReadCase {
  const char* name;
  std::string text;
  char separator;
  std::vector<std::string> header;
  Rows rows;
};

class CsvRead : public testing::TestWithParam<ReadCase> {};

// The result holds either a value or an error, so the test must stop at a failed read before it
// asks for the value.
TEST_P(CsvRead, GivesHeaderRowsAndSeparator) {
  const ReadCase& c = GetParam();
  const auto r = ReadCsv(c.text);
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(r.value().separator, c.separator);
  EXPECT_EQ(r.value().header, c.header);
  EXPECT_EQ(r.value().rows, c.rows);
}

// In the comment case, "#,;" and a tab come before the header, yet the separator is a comma:
// skipped lines have no say in the choice. In QuotedQuotes, each doubled quote inside a quoted
// value becomes one, so "say ""hi""" reads as say "hi", and a bare "" is an empty value. A
// carriage return is dropped only as part of a line end; alone or inside quotes it stays in the
// value. A row with only separators is not an empty line: ",," gives three empty values.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvRead,
    testing::Values(
        ReadCase{"Comma", "Label,English\nhi,Hello\n", ',', {"Label", "English"}, {{"hi", "Hello"}}},
        ReadCase{"Tab", "Label\tEnglish\nhi\tHello, you\n", '\t', {"Label", "English"}, {{"hi", "Hello, you"}}},
        ReadCase{"Semicolon", "Label;English\nhi;Hello, you\n", ';', {"Label", "English"}, {{"hi", "Hello, you"}}},
        // The first tab or semicolon wins even after commas; commas become plain text.
        ReadCase{"SemicolonBeatsEarlierCommas", "a,b;c\n1,2;3\n", ';', {"a,b", "c"}, {{"1,2", "3"}}},
        ReadCase{"FirstOfTabAndSemicolon", "a;b\tc\n1;2\t3\n", ';', {"a", "b\tc"}, {{"1", "2\t3"}}},
        // Only the header line decides: a semicolon in a later line stays text.
        ReadCase{"LaterLinesDoNotDecide", "Id,Types\n1,Play;Score\n", ',', {"Id", "Types"}, {{"1", "Play;Score"}}},
        ReadCase{"CommentsAndEmptyLinesSkipped",
                 "# languages\n\n#,;\t\nLabel,En\n\n# inside\nhi,Hello\n\n",
                 ',',
                 {"Label", "En"},
                 {{"hi", "Hello"}}},
        // Only a '#' at the start of a line marks a comment.
        ReadCase{"HashLaterIsText", "a,b\n #x,y#\n", ',', {"a", "b"}, {{" #x", "y#"}}},
        ReadCase{"ValuesNotTrimmed", " a , b \n  x ,y  \n", ',', {" a ", " b "}, {{"  x ", "y  "}}},
        ReadCase{"EmptyValuesKept", "a,b,c\n,,\nx,,\n", ',', {"a", "b", "c"}, {{"", "", ""}, {"x", "", ""}}},
        ReadCase{"RowsMayDifferInLength", "a,b\n1\n1,2,3\n", ',', {"a", "b"}, {{"1"}, {"1", "2", "3"}}},
        ReadCase{"NoFinalLineEnd", "a,b\n1,2", ',', {"a", "b"}, {{"1", "2"}}},
        ReadCase{"QuotedSeparator", "a,b\n\"x,y\",z\n", ',', {"a", "b"}, {{"x,y", "z"}}},
        ReadCase{"QuotedQuotes", "a,b\n\"say \"\"hi\"\"\",\"\"\n", ',', {"a", "b"}, {{"say \"hi\"", ""}}},
        ReadCase{"QuotedLineBreakKeepsHashAndEmptyLines",
                 "a,b\n\"one\n\n# not a comment\",2\n3,4\n",
                 ',',
                 {"a", "b"},
                 {{"one\n\n# not a comment", "2"}, {"3", "4"}}},
        ReadCase{"QuotedHeader", "\"La,bel\";\"En\"\n1;2\n", ';', {"La,bel", "En"}, {{"1", "2"}}},
        // A quote that does not open the value is text; so are spaces before a quote.
        ReadCase{"QuoteInsideUnquotedValue", "a,b\nsay \"hi\", \"x\"\n", ',', {"a", "b"}, {{"say \"hi\"", " \"x\""}}},
        ReadCase{"Crlf", "# c\r\n\r\nLabel\tEn\r\nhi\tHello\r\nbye\tBye", '\t', {"Label", "En"},
                 {{"hi", "Hello"}, {"bye", "Bye"}}},
        ReadCase{"CrlfAfterQuotedValue", "a,b\r\n\"x\",\"y\"\r\n", ',', {"a", "b"}, {{"x", "y"}}},
        ReadCase{"CrInsideQuotesKept", "a,b\r\n\"l1\r\nl2\",\"c\rd\"\r\n", ',', {"a", "b"}, {{"l1\r\nl2", "c\rd"}}},
        ReadCase{"LoneCrIsText", "a,b\nx\ry,z\n", ',', {"a", "b"}, {{"x\ry", "z"}}},
        ReadCase{"Chinese",
                 "Label,English,Chinese,TraditionalChinese\nplay,Play,开始游戏,開始遊戲\nq,\"A, B\",\"甲，乙\",「丙」\n",
                 ',',
                 {"Label", "English", "Chinese", "TraditionalChinese"},
                 {{"play", "Play", "开始游戏", "開始遊戲"}, {"q", "A, B", "甲，乙", "「丙」"}}},
        ReadCase{"HeaderOnly", "# only\nLabel,En\n", ',', {"Label", "En"}, {}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// The expected text need only occur somewhere in the error, so the wording around it may change,
// but the line number and the reason may not.
struct ErrorCase {
  const char* name;
  std::string text;
  std::string expectInError;
};

class CsvError : public testing::TestWithParam<ErrorCase> {};

// Bad input must come back as an error value; an exception would fail the test as well.
TEST_P(CsvError, IsAnErrorValue) {
  const ErrorCase& c = GetParam();
  const auto r = ReadCsv(c.text);
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.error().find(c.expectInError), std::string::npos) << r.error();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvError,
    testing::Values(ErrorCase{"UnterminatedQuoteAtEnd", "a,b\n1,\"open", "line 2: quoted value is never closed"},
                    // The rest of the text would be swallowed into one value; report where it began.
                    ErrorCase{"UnterminatedQuoteSwallowsRows", "a,b\n\n1,2\n3,\"x\n4,5\n6,7\n",
                              "line 4: quoted value is never closed"},
                    ErrorCase{"UnterminatedQuoteInHeader", "\"a,b\n1,2\n", "line 1: quoted value is never closed"},
                    ErrorCase{"TextAfterClosingQuote", "a,b\n\"x\"y,z\n", "line 2: text after the closing quote"},
                    ErrorCase{"Empty", "", "no header"},
                    ErrorCase{"OnlyCommentsAndBlankLines", "# a\n\r\n\n#b", "no header"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST(Csv, EachRowKnowsThePhysicalLineItStartsOn) {
  const auto r = ReadCsv("# note\nLabel,Text\n\na,\"two\nlines\"\n# skipped\nb,c\n");
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(r.value().rowLines, (std::vector<int>{4, 7}));
}

}  // namespace
}  // namespace qf
