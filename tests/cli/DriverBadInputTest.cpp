// Every malformed command of the screen's commands is answered with an error and a message, and
// the driver goes on as if it had not been sent.
#include <gtest/gtest.h>

#include <string>

#include "engine/DateTime.h"
#include "support/DriverFixture.h"

namespace qf::test {
namespace {

// One malformed or impossible command. The name becomes part of the test's name, so it must be
// unique and hold only characters googletest accepts there, with no spaces.
struct BadLine {
  const char* name;
  const char* line;
  const char* error;  // a part of the message
};

// The lines cover missing members, wrong types, numbers out of range, and well-formed commands
// that name something not on the screen. Slots count from 1, so 0 is refused, while a tap's index
// counts from 0, so 1 is already past the end when there is one object. The huge slot is 2^64 - 1,
// which no signed 64-bit integer can hold.
const BadLine kBadLines[] = {
    {"ButtonWithoutPopup", R"({"cmd":"button","slot":1})", "missing member 'popup'"},
    {"ButtonPopupNotAString", R"({"cmd":"button","popup":3,"slot":1})", "'popup' must be a string"},
    {"ButtonWithoutSlot", R"({"cmd":"button","popup":"Settlement"})", "missing member 'slot'"},
    {"ButtonSlotZero", R"({"cmd":"button","popup":"Settlement","slot":0})", "'slot' must be an integer"},
    {"ButtonSlotNegative", R"({"cmd":"button","popup":"Settlement","slot":-1})", "'slot' must be an integer"},
    {"ButtonSlotText", R"({"cmd":"button","popup":"Settlement","slot":"1"})", "'slot' must be an integer"},
    {"ButtonSlotFraction", R"({"cmd":"button","popup":"Settlement","slot":1.5})", "'slot' must be an integer"},
    {"ButtonSlotHuge", R"({"cmd":"button","popup":"Settlement","slot":18446744073709551615})",
     "'slot' must be an integer"},
    {"ButtonOfAHiddenPopup", R"({"cmd":"button","popup":"Settlement","slot":1})", "'Settlement' is not shown"},
    {"ButtonOfNoSuchPopup", R"({"cmd":"button","popup":"Nowhere","slot":1})", "'Nowhere' is not shown"},
    {"PopupWithoutName", R"({"cmd":"popup"})", "missing member 'name'"},
    {"PopupNameNotAString", R"({"cmd":"popup","name":["Settlement"]})", "'name' must be a string"},
    {"PopupHidden", R"({"cmd":"popup","name":"Rush Rule"})", "'Rush Rule' is not shown"},
    {"ClockWithoutNow", R"({"cmd":"set_clock"})", "missing member 'now'"},
    {"ClockNowNotAString", R"({"cmd":"set_clock","now":1234})", "'now' must be a string"},
    {"ClockNoSuchDate", R"({"cmd":"set_clock","now":"02/30/2027 10:00:00"})", "MM/dd/yyyy HH:mm:ss"},
    {"ClockDateOnly", R"({"cmd":"set_clock","now":"12/23/2026"})", "MM/dd/yyyy HH:mm:ss"},
    {"ClockTrailingText", R"({"cmd":"set_clock","now":"12/23/2026 10:00:00 PM"})", "MM/dd/yyyy HH:mm:ss"},
    {"ClockEmpty", R"({"cmd":"set_clock","now":""})", "MM/dd/yyyy HH:mm:ss"},
    {"TapIndexNegative", R"({"cmd":"tap","target":"OnclickFlash","index":-1})", "'index' must be an integer"},
    {"TapIndexText", R"({"cmd":"tap","target":"OnclickFlash","index":"0"})", "'index' must be an integer"},
    {"TapIndexFraction", R"({"cmd":"tap","target":"OnclickFlash","index":0.5})", "'index' must be an integer"},
    {"TapIndexPastTheLast", R"({"cmd":"tap","target":"OnclickFlash","index":1})", "only 1 object(s)"},
    {"TapNothingOfThatName", R"({"cmd":"tap","target":"OnclickNothing"})", "nothing in the scene is called"},
};

class DriverBadInput : public ::testing::TestWithParam<BadLine> {};

// Settles the board first, then compares the whole state from before and after the bad line, so a
// command that is refused but half carried out still fails the test.
TEST_P(DriverBadInput, IsAnsweredWithItsErrorAndChangesNothing) {
  DriverSession s;
  s.Start();
  ASSERT_TRUE(s.Settle());
  const Json before = s.State();
  const Json r = s.Reply(std::string(GetParam().line));
  EXPECT_EQ(r["ok"], false);
  ASSERT_TRUE(r.contains("error") && r["error"].is_string()) << r;
  // Looks for a part of the message only, so the wording around it may change without touching the
  // table.
  EXPECT_NE(r["error"].get<std::string>().find(GetParam().error), std::string::npos) << r;
  EXPECT_EQ(s.State(), before);
  // The first ten characters are the date, which a refused set_clock must leave alone. Had
  // 02/30/2027 been rolled over into March, it would show here.
  EXPECT_EQ(FormatDateTime(s.engine().LocalNowTicks()).substr(0, 10), "12/23/2026");
}

// Names each case after its table entry, so a failure tells which line broke instead of giving its
// position.
INSTANTIATE_TEST_SUITE_P(Lines, DriverBadInput, ::testing::ValuesIn(kBadLines),
                         [](const auto& info) { return std::string(info.param.name); });

// The parameter is the command line itself. With no name generator given below, googletest numbers
// these cases from 0.
class CommandWithoutApp : public ::testing::TestWithParam<const char*> {};

// No start is sent, and the commands have all their members in the right types, so the missing app
// is what they are refused for. The message is compared whole, unlike those in the table above.
TEST_P(CommandWithoutApp, AsksForStartFirst) {
  DriverSession s;
  const Json r = s.Reply(std::string(GetParam()));
  EXPECT_EQ(r["ok"], false);
  EXPECT_EQ(r["error"], "no app is running: send start first");
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandWithoutApp,
                         ::testing::Values(R"({"cmd":"button","popup":"Rush Rule","slot":1})",
                                           R"({"cmd":"popup","name":"Rush Rule"})",
                                           R"({"cmd":"set_clock","now":"12/23/2026 10:00:00"})"));

}  // namespace
}  // namespace qf::test
