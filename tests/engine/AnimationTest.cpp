/*
 * Lets simulated time pass and checks which clip two animation components report. The Animator
 * changes state by named triggers or when a timed state runs out; the SkeletonAnimation plays
 * clips by name and moves on to a queued one when the current clip ends. The waits fall just
 * before and just after a clip's length, so a late or missing hand-over shows.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Animator.h"
#include "engine/SkeletonAnimation.h"

namespace qf::test {

using AnimationTest = EngineFixture;

// The transitions name no source state, so "turn blue" works from Red as well. Blue lasts 0.5 s,
// and after 0.6 s the state is Normal again although "turn normal" was never fired.
TEST_F(AnimationTest, FrameAnimatorFollowsItsTriggersAndTheBlueFlashSettlesBack) {
  auto& a = scene.CreateObject("frame")->AddComponent<Animator>();
  a.AddState("Normal", "Normal");
  a.AddState("Red", "Redlight");
  a.AddTimedState("Blue", "Bluelight", 0.5, "Normal");
  a.AddTransition({"", "Red", "turn red", "", true});
  a.AddTransition({"", "Normal", "turn normal", "", true});
  a.AddTransition({"", "Blue", "turn blue", "", true});
  EXPECT_EQ(a.currentClip(), "Normal");
  a.SetTrigger("turn red");
  EXPECT_EQ(a.currentClip(), "Redlight");
  a.SetTrigger("turn blue");
  EXPECT_EQ(a.currentClip(), "Bluelight");
  Seconds(0.6);
  EXPECT_EQ(a.currentClip(), "Normal");
  a.SetTrigger("no such trigger");
  EXPECT_EQ(a.currentClip(), "Normal");
  // The unknown trigger changes no state but is logged: red, blue and the unmatched one make
  // three.
  EXPECT_EQ(a.triggerLog().size(), 3u);
}

// The last clip field is the number of plays, 0 meaning endless. "shake" lasts 0.4 s, so it is
// current at 0.3 s and has handed over by 0.5 s.
TEST_F(AnimationTest, OneShotClipEndsAndHandsOverToTheQueuedOne) {
  auto& s = scene.CreateObject("skeleton")->AddComponent<SkeletonAnimation>();
  s.AddClip({"shake", 0.4, 1});
  s.AddClip({"pink1still", 2.0, 0});
  s.PlayOnce("shake");
  s.Queue("pink1still");
  Seconds(0.3);
  EXPECT_EQ(s.current(), "shake");
  Seconds(0.2);
  EXPECT_EQ(s.current(), "pink1still");
  Seconds(10);
  EXPECT_EQ(s.current(), "pink1still") << "the idle clip loops";
  s.PlayOnce("missing");
  EXPECT_EQ(s.current(), "pink1still") << "a clip the skeleton lacks plays nothing";
  s.Stop();
  EXPECT_FALSE(s.playing());
  EXPECT_EQ(s.playCount("shake"), 1);
}

// A skeleton with nothing to watch leaves the update pass; a clip started long after that, or a
// one-shot after a clip that loops for ever, must still end and hand over.
TEST_F(AnimationTest, ClipStartedAfterTheSkeletonWentIdleStillEnds) {
  auto& s = scene.CreateObject("skeleton")->AddComponent<SkeletonAnimation>();
  s.AddClip({"shake", 0.4, 1});
  s.AddClip({"still", 2.0, 0});
  Seconds(1);
  s.PlayOnce("shake");
  s.Queue("still");
  Seconds(0.5);
  EXPECT_EQ(s.current(), "still");
  Seconds(5);
  s.PlayOnce("shake");
  Seconds(0.3);
  EXPECT_EQ(s.current(), "shake");
  Seconds(0.2);
  EXPECT_FALSE(s.playing()) << "the one-shot after a looping clip ends";
  s.Play("shake");
  s.Stop();
  Seconds(1);
  s.Play("shake");
  Seconds(0.5);
  EXPECT_FALSE(s.playing()) << "a clip started after a stop ends";
  // Two PlayOnce and two Play calls; the one stopped at once counts too.
  EXPECT_EQ(s.playCount("shake"), 4);
}

}  // namespace qf::test
