// The language table: which row and column a lookup answers with, how a damaged table is read,
// that it is read once per run, and that the shipped table has every text in every language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "data/ContentPath.h"
#include "data/Settings.h"
#include "data/TextRepo.h"
#include "engine/Engine.h"

namespace qf::test {
namespace {

constexpr const char* kHeader = "Label,English,Chinese,TraditionalChinese\n";

// Every repo built here reads the one path in the scratch directory, so a test can rewrite that
// file behind a living repo and see whether a further load picks the change up.
struct TextRepoTest : ServicesFixture {
  ScratchDir dir;
  Settings settings{prefs, device, sound, Mode::Classic};

  // Writes the file but loads nothing: the repo comes back empty, and the test has to call
  // LoadLanguageTable or start the routine itself.
  TextRepo RepoFor(const std::string& csv) { return TextRepo(settings, log, dir.Write("language-config.csv", csv)); }
};

// The name becomes the suffix of the generated test's name, so it must be unique and hold only
// characters that are valid there.
struct LookupCase {
  const char* name;
  std::string csv;
  int language;
  std::string label;
  std::string expected;
};

class TextRepoLookup : public TextRepoTest, public ::testing::WithParamInterface<LookupCase> {};

// The language is set only after the table is loaded, so the column must be chosen by the lookup
// and not while reading. The empty log also covers the "unset" case: asking for a label that has
// no row is not reported as an error.
TEST_P(TextRepoLookup, AnswersFromTheFirstMatchingRowInTheLanguageColumn) {
  const LookupCase& c = GetParam();
  TextRepo repo = RepoFor(c.csv);
  ASSERT_TRUE(repo.LoadLanguageTable());
  settings.language = c.language;
  EXPECT_EQ(repo.GetTextByLabel(c.label), c.expected);
  EXPECT_TRUE(log.Lines().empty());
}

// "Hello" stands twice and "hello" once between them, with different texts, so a wrong pick of row
// shows in the answer. A lookup that ignored case or let the last duplicate win would give "lower"
// or "second" for "Hello".
const std::string kThree = std::string(kHeader) + "Hello,Hello,你好,妳好\nhello,lower,小写,小寫\nHello,second,第二,第二\n";

// Codes 6 and 40 read the third column, 41 the fourth, and the other codes tried (10, 15, 42) the
// English one. An empty cell counts as an answer: "Gap,,中,中" gives "" in English, neither "unset"
// nor the Chinese text. In the semicolon case the comma in "Bye, then" is plain text, because the
// header has already settled the separator.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextRepoLookup,
    ::testing::Values(
        LookupCase{"FirstDuplicateWins", kThree, 10, "Hello", "Hello"},
        LookupCase{"LabelsAreCaseSensitive", kThree, 10, "hello", "lower"},
        LookupCase{"NoRowIsUnset", kThree, 10, "HELLO", "unset"},
        LookupCase{"ChineseWithoutScriptIsSimplified", kThree, 6, "Hello", "你好"},
        LookupCase{"Simplified", kThree, 40, "Hello", "你好"},
        LookupCase{"Traditional", kThree, 41, "Hello", "妳好"},
        LookupCase{"English", kThree, 10, "hello", "lower"},
        LookupCase{"NoLanguageStoredIsEnglish", kThree, 42, "Hello", "Hello"},
        LookupCase{"OtherCodeIsEnglish", kThree, 15, "Hello", "Hello"},
        LookupCase{"SemicolonHeaderMakesSemicolonTheSeparator",
                   "Label;English,with comma;Chinese;TraditionalChinese\nBye;Bye, then;再见;再見\n", 10, "Bye",
                   "Bye, then"},
        LookupCase{"ValuesAreNotTrimmed", std::string(kHeader) + " Pad , padded ,x,y\n", 10, " Pad ", " padded "},
        LookupCase{"EmptyValueIsReturnedWithoutFallback", std::string(kHeader) + "Gap,,中,中\n", 10, "Gap", ""},
        LookupCase{"ColumnsAfterTheFourthAreIgnored", std::string(kHeader) + "More,a,b,c,d,e\n", 41, "More", "c"},
        LookupCase{"CommentAndEmptyLinesAreSkipped", "# texts\n\n" + std::string(kHeader) + "\n#x,no,no,no\nOk,yes,是,是\n",
                   10, "Ok", "yes"}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

// One load serves both languages: going from 41 to 10 changes the answer without a new repo or a
// second read, so a player's switch of language takes effect at the next lookup.
TEST_F(TextRepoTest, LanguageIsReadAtEveryLookup) {
  TextRepo repo = RepoFor(kThree);
  ASSERT_TRUE(repo.LoadLanguageTable());
  settings.language = 41;
  EXPECT_EQ(repo.GetTextByLabel("Hello"), "妳好");
  settings.language = 10;
  EXPECT_EQ(repo.GetTextByLabel("Hello"), "Hello");
}

// The answer is the same as for an unknown label, so only IsConfigLoaded tells an unread table
// from a missing row.
TEST_F(TextRepoTest, LookupBeforeTheTableIsReadIsUnset) {
  TextRepo repo = RepoFor(kThree);
  EXPECT_FALSE(repo.IsConfigLoaded());
  EXPECT_EQ(repo.GetTextByLabel("Hello"), "unset");
}

// A row needs its label and three texts, and "C,only two" has just two values. A and B stay, while
// D is lost although its own line is well formed. The load still returns true because the table
// has rows; the one error line, which names the label C, is the only sign that texts are missing.
TEST_F(TextRepoTest, ShortLineStopsReadingButKeepsTheRowsBeforeIt) {
  TextRepo repo = RepoFor(std::string(kHeader) + "A,a,甲,甲\nB,b,乙,乙\nC,only two\nD,d,丁,丁\n");
  EXPECT_TRUE(repo.LoadLanguageTable());
  EXPECT_TRUE(repo.IsConfigLoaded());
  EXPECT_EQ(repo.configs().size(), 2u);
  EXPECT_EQ(repo.GetTextByLabel("B"), "b");
  EXPECT_EQ(repo.GetTextByLabel("C"), "unset");
  EXPECT_EQ(repo.GetTextByLabel("D"), "unset");
  ASSERT_EQ(ErrorLines().size(), 1u);
  EXPECT_NE(ErrorLines()[0].find("\"C\""), std::string::npos) << ErrorLines()[0];

  // The file is now whole, but the two rows already held make this load keep the old table, so D
  // stays unknown.
  dir.Write("language-config.csv", std::string(kHeader) + "D,d,丁,丁\n");
  repo.LoadLanguageTable();
  EXPECT_EQ(repo.GetTextByLabel("D"), "unset") << "a table with rows is not read again";
}

// The only row is short, so no rows are kept and the load returns false. What blocks a further
// read is having rows, not having tried before, so the second load opens the corrected file and
// succeeds.
TEST_F(TextRepoTest, ShortFirstLineLeavesTheTableEmptySoALaterStartTriesAgain) {
  TextRepo repo = RepoFor(std::string(kHeader) + "A,a\n");
  EXPECT_FALSE(repo.LoadLanguageTable());
  EXPECT_EQ(ErrorLines().size(), 1u);
  dir.Write("language-config.csv", std::string(kHeader) + "A,a,甲,甲\n");
  EXPECT_TRUE(repo.LoadLanguageTable());
  EXPECT_EQ(repo.GetTextByLabel("A"), "a");
}

// A lookup on the empty table adds nothing to the log: the single error line counted after it
// comes from the failed load and names the file.
TEST_F(TextRepoTest, MissingTableIsAnErrorLineAndEveryLookupIsUnsetUntilItAppears) {
  TextRepo repo(settings, log, dir.File("language-config.csv"));
  EXPECT_FALSE(repo.LoadLanguageTable());
  EXPECT_EQ(repo.GetTextByLabel("A"), "unset");
  ASSERT_EQ(ErrorLines().size(), 1u);
  EXPECT_NE(ErrorLines()[0].find("language-config.csv"), std::string::npos);

  dir.Write("language-config.csv", std::string(kHeader) + "A,a,甲,甲\n");
  EXPECT_TRUE(repo.LoadLanguageTable());
  EXPECT_EQ(repo.GetTextByLabel("A"), "a");
}

// The open quote runs to the end of the text, so the CSV reader returns an error instead of rows.
// That leaves the table empty and the load false, the same state as after a missing file.
TEST_F(TextRepoTest, UnreadableCsvIsAnErrorLineAndAnEmptyTable) {
  TextRepo repo = RepoFor(std::string(kHeader) + "A,\"never closed,x,y\n");
  EXPECT_FALSE(repo.LoadLanguageTable());
  EXPECT_FALSE(repo.IsConfigLoaded());
  EXPECT_EQ(ErrorLines().size(), 1u);
}

// The second load returns true because a table is present, not because it read anything. The size
// of 1 shows that the new row B was not appended, and "first" that the row A was not replaced.
TEST_F(TextRepoTest, TableIsReadOncePerRun) {
  TextRepo repo = RepoFor(std::string(kHeader) + "A,first,甲,甲\n");
  ASSERT_TRUE(repo.LoadLanguageTable());
  dir.Write("language-config.csv", std::string(kHeader) + "A,changed,乙,乙\nB,b,b,b\n");
  EXPECT_TRUE(repo.LoadLanguageTable());
  EXPECT_EQ(repo.GetTextByLabel("A"), "first");
  EXPECT_EQ(repo.configs().size(), 1u);
}

// Has no behaviour of its own; it is there to own the coroutine, whose life the test follows
// through the component's id.
struct Host : ComponentT<Host> {};

// Starting the routine runs it up to its first wait, and the read happens in that part. A screen
// can therefore show its texts in the very frame in which it starts the routine. The routine is
// still counted as running until one frame has passed.
TEST_F(TextRepoTest, RoutineReadsTheTableAtOnceThenEndsAfterOneFrame) {
  ManualClock clock{0, 60};
  Engine engine{clock, log};
  Scene& scene = engine.LoadScene("startup");
  auto& host = scene.CreateObject("loader")->AddComponent<Host>();
  TextRepo repo = RepoFor(std::string(kHeader) + "Loading,Loading,加载中,載入中\n");

  host.StartCoroutine(ReadLanguageConfig(repo));
  EXPECT_EQ(repo.GetTextByLabel("Loading"), "Loading") << "the table is there before the first frame";
  EXPECT_EQ(engine.scheduler().RoutineCount(host.id()), 1);
  engine.RunFrame();
  EXPECT_EQ(engine.scheduler().RoutineCount(host.id()), 0);

  // A second read that appended would leave two rows here.
  host.StartCoroutine(ReadLanguageConfig(repo));  // every screen starts it; the table stays
  engine.RunFrame();
  EXPECT_EQ(repo.configs().size(), 1u);
}

// The first loop looks at the raw rows, so it also finds an empty cell in a duplicate row that no
// lookup would reach. It can't notice a label that is absent altogether; the list of required
// labels is for that.
TEST_F(TextRepoTest, ShippedTableHasEveryLabelInAllThreeLanguages) {
  TextRepo repo(settings, log, ContentPath("language-config.csv"));
  ASSERT_TRUE(repo.LoadLanguageTable());
  EXPECT_TRUE(log.Lines().empty());

  for (const TextConfig& row : repo.configs()) {
    EXPECT_FALSE(row.English.empty()) << row.Label;
    EXPECT_FALSE(row.Chinese.empty()) << row.Label;
    EXPECT_FALSE(row.TraditionalChinese.empty()) << row.Label;
  }
  // Labels are matched by case, so "gorgeous" and "Perfect" must be spelt here exactly as in the
  // table.
  const char* required[] = {"Loading",     "Combo",       "Wonderful",    "Amazing",         "Unbelievable",
                            "Serious",     "Excellent",   "gorgeous",     "Fantastic",       "Perfect",
                            "intelligent", "marvelous",   "bravo",        "outstanding",     "incomparable",
                            "ComplimentWordUp", "Bug",    "ReportBug",    "JoinUs",          "WindFireWheels",
                            "RedArmillarySash", "FireTippedSpear"};
  // Codes 10, 40 and 41 reach the three text columns once each. "unset" means that the row is
  // missing, an empty text that its cell is blank.
  for (const char* label : required)
    for (int language : {10, 40, 41}) {
      settings.language = language;
      const std::string text = repo.GetTextByLabel(label);
      EXPECT_NE(text, "unset") << label << " in " << language;
      EXPECT_FALSE(text.empty()) << label << " in " << language;
    }
}

}  // namespace
}  // namespace qf::test
