// The driver's control of the offline advert network: whether and when it fills, what the
// state says it shows, and its pages closed by a tap.
#include "support/DriverFixture.h"
#include "services/MopubHelper.h"

namespace qf::test {
namespace {

// Sends the command as text and parses the answer. A reply that is not JSON becomes an empty
// object, so a check for "ok" being true or false on the returned temporary fails instead of
// passing by accident.
Json Reply(Driver& d, const Json& cmd) {
  auto parsed = ParseJson(d.Handle(DumpCompact(cmd)));
  return parsed.ok() ? parsed.value() : Json::object();
}

TEST(AdvertCommand, TheNetworkFillsAfterItsDelayOrNotAtAll) {
  DriverSession r;
  r.Send(Json{{"cmd", "start"}, {"prefs", {{"bestScore", 100}}}});
  EXPECT_EQ(r.State()["advert"], (Json{{"showing", "none"}, {"hasRv", false}}));
  r.Advance(2.05);
  EXPECT_EQ(r.State()["advert"]["hasRv"], true) << "asked for after a second, filled a second later";

  r.Send(Json{{"cmd", "start"}, {"prefs", {{"bestScore", 100}}}});
  r.Send(Json{{"cmd", "ads"}, {"delay", 3}});
  // The delay counts from the request, which comes a second after the start: 1 + 3 = 4, so the
  // advert is still missing at 3.9 seconds and there at 4.1.
  r.Advance(3.9);
  EXPECT_EQ(r.State()["advert"]["hasRv"], false);
  r.Advance(0.2);
  EXPECT_EQ(r.State()["advert"]["hasRv"], true);

  r.Send(Json{{"cmd", "start"}, {"prefs", {{"bestScore", 100}}}});
  r.Send(Json{{"cmd", "ads"}, {"fill", false}});
  r.Advance(10);
  EXPECT_EQ(r.State()["advert"]["hasRv"], false);
  r.Send(Json{{"cmd", "restart_app"}});
  r.Advance(10);
  EXPECT_EQ(r.State()["advert"]["hasRv"], false) << "the setting holds across a restart";
}

TEST(AdvertCommand, BadMembersAreRefused) {
  Driver d;
  EXPECT_EQ(Reply(d, Json{{"cmd", "ads"}})["ok"], false) << "no app yet";
  Reply(d, Json{{"cmd", "start"}});
  // Each command has one bad member: a number for a flag, a negative delay, a delay given as text,
  // and one that is far too long. Zero, sent after the loop, is the smallest delay accepted.
  for (const Json& bad : {Json{{"cmd", "ads"}, {"fill", 1}}, Json{{"cmd", "ads"}, {"delay", -1}},
                          Json{{"cmd", "ads"}, {"delay", "1"}}, Json{{"cmd", "ads"}, {"delay", 1e9}}}) {
    const Json reply = Reply(d, bad);
    EXPECT_EQ(reply["ok"], false) << DumpCompact(bad);
    EXPECT_TRUE(reply["error"].is_string());
  }
  EXPECT_EQ(Reply(d, Json{{"cmd", "ads"}, {"fill", true}, {"delay", 0}})["ok"], true);
}

TEST(AdvertCommand, TheVideoPageShowsItsCountdownAndClosesByTap) {
  DriverSession r;
  r.Send(Json{{"cmd", "start"}, {"prefs", {{"bestScore", 100}}}});
  r.Advance(2.05);
  r.app().adverts().mopub->ShowRv();
  r.Frames(1);
  Json a = r.State()["advert"];
  EXPECT_EQ(a["showing"], "video");
  // Showing the video uses up the one that was filled, so none is ready while it plays.
  EXPECT_EQ(a["hasRv"], false);
  EXPECT_EQ(a["secondsLeft"], 15);
  // The whole countdown passes before the tap, 15 - 15 = 0, so the page is closed with no seconds
  // left.
  r.Advance(15);
  EXPECT_EQ(r.State()["advert"]["secondsLeft"], 0);
  r.Send(Json{{"cmd", "tap"}, {"target", "CloseAdvert"}});
  EXPECT_EQ(r.State()["advert"]["showing"], "none");
}

}  // namespace
}  // namespace qf::test
