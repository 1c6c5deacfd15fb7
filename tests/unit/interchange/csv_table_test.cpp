/*
 * Checks ParseCsv and CsvLine on the text forms channel lists arrive in. This covers line ends,
 * byte order marks, quoting, comment and blank lines, and the choice of comma, semicolon or tab.
 * Each case compares the detected delimiter, whether decimal commas are allowed, and the cells.
 * CellsOf drops the line numbers the rows carry.
 */
#include "core/interchange/csv_table.h"

#include <gtest/gtest.h>

namespace veltro::core {
namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows CellsOf(const CsvTable& table) {
  Rows rows;
  for (const auto& row : table.rows) rows.push_back(row.cells);
  return rows;
}

TEST(ParseCsv, ReadsWhatSpreadsheetsAndProgramsWrite) {
  struct Case {
    const char* what;
    std::string text;
    char delimiter;
    Rows rows;
  };
  // Rows of only empty cells, such as ",", are dropped along with comment lines. In "an empty
  // semicolon row first decides", the first line fixes ';' as delimiter, so "1,a" stays one cell.
  const Case cases[] = {
      {"CRLF", "a,b\r\n1,2\r\n", ',', {{"a", "b"}, {"1", "2"}}},
      {"LF, no final line end", "a,b\n1,2", ',', {{"a", "b"}, {"1", "2"}}},
      {"BOM",
       "\xEF\xBB\xBF"
       "a,b\r\n",
       ',',
       {{"a", "b"}}},
      {"BOM twice",
       "\xEF\xBB\xBF\xEF\xBB\xBF"
       "a,b\r\n",
       ',',
       {{"a", "b"}}},
      {"BOM where two files were joined",
       "\xEF\xBB\xBF"
       "a,b\r\n\xEF\xBB\xBF"
       "1,2\r\n",
       ',',
       {{"a", "b"}, {"1", "2"}}},
      {"quoted delimiter, quote and line break",
       "\"x,y\",\"say \"\"hi\"\"\",\"two\r\nlines\"\r\n",
       ',',
       {{"x,y", "say \"hi\"", "two\r\nlines"}}},
      {"empty cells and short rows", "a,,c\r\n,\r\n1\r\n", ',', {{"a", "", "c"}, {"1"}}},
      {"comment and blank lines", "# made by hand\r\na,b\r\n\r\n# more\r\n1,2\r\n", ',', {{"a", "b"}, {"1", "2"}}},
      {"semicolon with decimal commas", "a;b\r\n446,00625;5,0\r\n", ';', {{"a", "b"}, {"446,00625", "5,0"}}},
      {"semicolon, CR line ends", "a;b\r446,00625;5,0\r", ';', {{"a", "b"}, {"446,00625", "5,0"}}},
      {"tab", "a\tb,c\n1\t2\n", '\t', {{"a", "b,c"}, {"1", "2"}}},
      {"an empty semicolon row first decides", ";;\r\n1,a;b\r\n", ';', {{"1,a", "b"}}},
      {"UTF-8 kept as bytes",
       "Comment\n[2m] Cz\xC4\x99stotliwo\xC5\x9B\xC4\x87\n",
       ',',
       {{"Comment"}, {"[2m] Cz\xC4\x99stotliwo\xC5\x9B\xC4\x87"}}},
  };
  for (const auto& c : cases) {
    const auto table = ParseCsv(c.text);
    ASSERT_TRUE(table) << c.what;
    EXPECT_EQ(table->delimiter, c.delimiter) << c.what;
    // Decimal commas are allowed exactly when the delimiter is not a comma, tab included.
    EXPECT_EQ(table->decimalCommaAllowed, c.delimiter != ',') << c.what;
    EXPECT_EQ(CellsOf(*table), c.rows) << c.what;
  }
}

TEST(ParseCsv, RowsKnowTheLineTheyStartOn) {
  const auto table = ParseCsv("# c\na\n\"b\nb\"\nc\n");
  ASSERT_TRUE(table);
  ASSERT_EQ(table->rows.size(), 3u);
  EXPECT_EQ(table->rows[0].line, 2);
  EXPECT_EQ(table->rows[1].line, 3);
  EXPECT_EQ(table->rows[2].line, 5);
}

// The error names the line where the open quote starts, 2, not the end of the input.
TEST(ParseCsv, RefusesAnUnclosedQuoteAndHugeInput) {
  const auto open = ParseCsv("a,b\n1,\"never closed\n2,3\n");
  ASSERT_FALSE(open);
  EXPECT_EQ(open.error().context, "line 2: a quoted field is not closed");
  EXPECT_FALSE(ParseCsv(std::string(kMaxCsvBytes + 1, 'a')));
}

TEST(CsvLine, QuotesOnlyWhatNeedsIt) {
  // A cell is quoted only for the delimiter, a quote or a line break. With tab as delimiter "a,b"
  // stays bare, and a quoted CRLF and a lone quote survive the round trip.
  EXPECT_EQ(CsvLine({"1", "A B", "x,y", "say \"hi\"", ""}, ',', "\r\n"), "1,A B,\"x,y\",\"say \"\"hi\"\"\",\r\n");
  EXPECT_EQ(CsvLine({"a,b", "c\td"}, '\t', "\n"), "a,b\t\"c\td\"\n");
  const std::vector<std::string> cells = {"two\r\nlines", "\"", "plain"};
  const auto back = ParseCsv(CsvLine(cells, ',', "\r\n"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->rows.at(0).cells, cells);
}

}  // namespace
}  // namespace veltro::core
