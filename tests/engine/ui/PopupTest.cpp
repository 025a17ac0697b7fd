/*
 * Drives popups through simulated frames and checks when each may appear, how it animates and what
 * the popup list reports. The fixture builds popups that start switched off and record their show,
 * hide and hidden events in one shared trace, so a test can compare the whole order of events at
 * once. Queued popups go through Enqueue and take turns, while others come up at once or by a
 * direct Show. Hide only begins the shrink-out, so tests must run frames before they expect the
 * next popup or the final hidden state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

namespace qf::test {
namespace {

struct PopupFixture : UiFixture {
  std::vector<std::string> trace;

  // Builds a full-screen root with a card and one label in slot 0, then hooks the trace to the
  // three events. The object is switched off last, so a popup begins hidden and a test must show
  // or enqueue it. Handlers capture the name by value because they outlive this call.
  Popup& MakePopup(const std::string& name, bool queued = true) {
    GameObject* o = Element(name, 540, 960, 1080, 1920);
    auto& p = o->AddComponent<Popup>();
    p.queue = queued;
    GameObject* card = Element("Card", 540, 960, 880, 600, o);
    p.card = card;
    auto& label = Element("Label", 540, 900, 800, 80, card)->AddComponent<Text>();
    p.labelSlots.push_back(&label);
    p.showStarted.Add([this, name] { trace.push_back(name + ":show"); });
    p.hideStarted.Add([this, name] { trace.push_back(name + ":hide"); });
    p.hideFinished.Add([this, name] { trace.push_back(name + ":hidden"); });
    o->SetActive(false);
    return p;
  }
};

TEST_F(PopupFixture, QueuedPopupWaitsUntilTheOneBeforeHasFinishedHiding) {
  Popup& a = MakePopup("A");
  Popup& b = MakePopup("B");
  Popup& c = MakePopup("C");
  popups->Enqueue(a);
  popups->Enqueue(b);
  popups->Enqueue(c);
  popups->Enqueue(b);  // already waiting: not queued twice
  EXPECT_EQ(popups->current(), &a);
  EXPECT_EQ(popups->waitingNames(), (std::vector<std::string>{"B", "C"}));

  Seconds(0.5);
  a.Hide();
  // One frame is far too short for the shrink-out, so A is still on its way out here.
  Frames(1);
  EXPECT_FALSE(b.visible()) << "B must wait for A's shrink-out";
  // A quarter second is 15 frames, while the animation test sees a shrink-out end within 13. Each
  // of these waits thus lets one popup leave and the next come up before it is told to hide.
  Seconds(0.25);
  b.Hide();
  Seconds(0.25);
  c.Hide();
  Seconds(0.25);

  EXPECT_EQ(trace, (std::vector<std::string>{"A:show", "A:hide", "A:hidden", "B:show", "B:hide", "B:hidden", "C:show",
                                             "C:hide", "C:hidden"}));
  EXPECT_EQ(popups->current(), nullptr);
}

TEST_F(PopupFixture, PopupThatDoesNotQueueShowsAtOnceOverTheQueue) {
  Popup& a = MakePopup("A");
  Popup& now = MakePopup("Now", false);
  popups->Enqueue(a);
  popups->Enqueue(now);
  EXPECT_TRUE(now.visible());
  EXPECT_EQ(popups->current(), &a);
  EXPECT_TRUE(popups->waitingNames().empty());
}

TEST_F(PopupFixture, ACoverIsDrawnOverEveryLayerAndHoldsTheQueueUntilItHasGone) {
  Popup& cover = MakePopup("Video", false);
  cover.cover = true;
  Popup& a = MakePopup("A");
  Popup& b = MakePopup("B");
  popups->Enqueue(a);
  cover.Show();
  int drawn = 0;
  for (const Renderer* r : RenderersInDrawOrder(*engine.scene())) {
    // Only the cover itself and objects below it count; renderers elsewhere keep their own layers.
    if (&r->gameObject() != &cover.gameObject() && !r->gameObject().IsChildOf(&cover.gameObject())) continue;
    EXPECT_EQ(r->layer, RenderLayer::Cover);
    ++drawn;
  }
  // Without this count the loop would also pass if it had met no renderer of the cover.
  EXPECT_GT(drawn, 1);
  a.Hide();
  popups->Enqueue(b);
  // Long enough for A to finish hiding, so from here only the cover can be holding B back.
  Seconds(0.5);
  EXPECT_FALSE(b.visible()) << "queued behind the cover";
  EXPECT_TRUE(popups->covered());
  cover.Hide();
  Seconds(0.25);
  EXPECT_TRUE(b.visible()) << "in its turn once the cover has gone";

  // A cover switched off from outside, without hiding, holds nothing either.
  b.Hide();
  Seconds(0.25);
  cover.Show();
  popups->Enqueue(a);
  // Skips Hide and its shrink-out, so the queue has to notice the inactive cover without a hide
  // sequence.
  cover.gameObject().SetActive(false);
  Frames(2);
  EXPECT_TRUE(a.visible());
}

TEST_F(PopupFixture, ClearingTheQueueDropsOnlyTheWaitingPopups) {
  Popup& a = MakePopup("A");
  Popup& b = MakePopup("B");
  popups->Enqueue(a);
  popups->Enqueue(b);
  popups->ClearQueue();
  a.Hide();
  Seconds(0.5);
  EXPECT_FALSE(b.visible());
  EXPECT_EQ(trace, (std::vector<std::string>{"A:show", "A:hide", "A:hidden"}));
}

TEST_F(PopupFixture, QueueMovesOnWhenTheQueuedPopupIsDestroyed) {
  Popup& a = MakePopup("A");
  Popup& b = MakePopup("B");
  popups->Enqueue(a);
  popups->Enqueue(b);
  // A is destroyed while current and without a Hide, so the queue must not depend on a normal hide
  // to reach B.
  engine.Destroy(&a.gameObject());
  Frames(2);
  EXPECT_TRUE(b.visible());
}

TEST_F(PopupFixture, GrowsInFromEightyFivePercentAndShrinksOutTheSameWay) {
  Popup& a = MakePopup("A");
  GameObject& card = *a.card;
  a.Show();
  EXPECT_TRUE(a.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(card.localScale().x, 0.85f);
  EXPECT_FLOAT_EQ(card.GetComponent<CanvasGroup>()->alpha, 0.f);
  // Six frames, part of the way through; the 0.11 seconds below add seven, and by the thirteenth
  // the scale must be exactly 1.
  Seconds(0.1);
  EXPECT_GT(card.localScale().x, 0.85f);
  EXPECT_LT(card.localScale().x, 1.f);
  EXPECT_EQ(a.state(), PopupState::Showing);
  Seconds(0.11);
  EXPECT_FLOAT_EQ(card.localScale().x, 1.f);
  EXPECT_EQ(a.state(), PopupState::Shown);

  a.Hide();
  Seconds(0.1);
  // The object has to stay active while it shrinks, and is switched off only at the end.
  EXPECT_TRUE(a.gameObject().activeSelf());
  EXPECT_LT(card.localScale().x, 1.f);
  Seconds(0.11);
  EXPECT_FLOAT_EQ(card.localScale().x, 0.85f);
  EXPECT_FALSE(a.gameObject().activeSelf());
  EXPECT_EQ(a.state(), PopupState::Hidden);
}

TEST_F(PopupFixture, ReplacedHandlersRunInsteadOfTheOldOnes) {
  Popup& a = MakePopup("A");
  // Replace also drops the recorder that MakePopup added, which is why "A:show" is missing from
  // the expected trace.
  a.showStarted.Replace({[this] { trace.push_back("first"); }, [this] { trace.push_back("second"); }});
  a.Show();
  EXPECT_EQ(trace, (std::vector<std::string>{"first", "second"}));
}

TEST_F(PopupFixture, LabelsAndButtonsFillInSlotOrderAndMissingSlotsAreIgnored) {
  Popup& a = MakePopup("A");
  auto& second = Element("Second", 540, 1000, 800, 80, a.card)->AddComponent<Text>();
  a.labelSlots.push_back(&second);
  auto& ok = Element("Ok", 540, 1100, 300, 120, a.card)->AddComponent<Button>();
  a.buttonSlots.push_back(&ok);
  int clicked = 0;
  a.SetLabels({"Level UP !", "x 3", "no such slot"});
  a.SetButtonHandler(0, [&] { ++clicked; });
  // Slot 5 does not exist. Adding 100 would make a handler wrongly attached to the one button show
  // up in the count.
  a.SetButtonHandler(5, [&] { clicked += 100; });
  EXPECT_EQ(a.labelSlots[0]->text, "Level UP !");
  EXPECT_EQ(second.text, "x 3");
  ok.onClick();
  EXPECT_EQ(clicked, 1);
}

TEST_F(PopupFixture, NoticeHidesByItselfAndShowingAgainRestartsItsWait) {
  Popup& n = MakePopup("Notice", false);
  n.autoHideSeconds = 1.0;
  n.Show();
  Seconds(0.8);
  n.Show();  // shown again while up: the wait starts over
  // Now 1.6 seconds after the first Show but 0.8 after the second: a wait of 1.0 that had not
  // restarted would have run out.
  Seconds(0.8);
  EXPECT_TRUE(n.visible());
  Seconds(0.5);
  EXPECT_FALSE(n.visible());
  // A single show entry means that the second Show, on a popup already up, did not fire
  // showStarted again.
  EXPECT_EQ(trace, (std::vector<std::string>{"Notice:show", "Notice:hide", "Notice:hidden"}));
}

TEST_F(PopupFixture, FoundByNameWhileHidden) {
  Popup& a = MakePopup("Level Up");
  EXPECT_EQ(popups->GetPopup("Level Up"), &a);
  EXPECT_EQ(popups->GetPopup("Missing"), nullptr);
}

TEST_F(PopupFixture, ShownPopupsAreListedInTheOrderTheyCameUpQueuedOrNot) {
  Popup& a = MakePopup("A");
  Popup& b = MakePopup("B", false);
  Popup& c = MakePopup("C");
  popups->Enqueue(a);
  popups->Enqueue(c);  // waits behind A
  b.Show();
  EXPECT_EQ(popups->shownNames(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(popups->ShownPopup("B"), &b);
  EXPECT_EQ(popups->ShownPopup("C"), nullptr) << "a waiting popup is not up";

  Seconds(0.5);
  a.Hide();
  // No frame has run since Hide, so the name leaves the list at once, before the shrink-out.
  EXPECT_EQ(popups->shownNames(), (std::vector<std::string>{"B"})) << "one on its way out is no longer up";
  Seconds(0.5);
  // A has finished hiding and C has taken its turn, landing above B, which came up earlier.
  EXPECT_EQ(popups->shownNames(), (std::vector<std::string>{"B", "C"}));

  // Shown again, a popup comes to the top; turned round on its way out, too.
  b.Hide();
  b.Show();
  EXPECT_EQ(popups->shownNames(), (std::vector<std::string>{"C", "B"}));
  b.Show();  // already up: stays where it is
  EXPECT_EQ(popups->shownNames(), (std::vector<std::string>{"C", "B"}));

  // Switched off from outside or destroyed, it is gone from the list.
  c.gameObject().SetActive(false);
  EXPECT_EQ(popups->shownNames(), (std::vector<std::string>{"B"}));
  engine.Destroy(&b.gameObject());
  Frames(1);
  EXPECT_TRUE(popups->shownNames().empty());
  EXPECT_EQ(popups->ShownPopup("B"), nullptr);
}

TEST_F(PopupFixture, TheTopmostOfTwoShownPopupsOfOneNameIsTheOneFound) {
  Popup& first = MakePopup("Twin", false);
  Popup& second = MakePopup("Twin", false);
  second.Show();
  // Shown in the reverse of creation order, so the result can only come from the order of showing.
  first.Show();
  EXPECT_EQ(popups->ShownPopup("Twin"), &first);
  EXPECT_EQ(popups->shownNames(), (std::vector<std::string>{"Twin", "Twin"}));
}

TEST_F(PopupFixture, WhatAShowHandlerMakesInsideIsDrawnWithThePopup) {
  Popup& p = MakePopup("Rows", false);
  Text* made = nullptr;
  // Runs inside Show, as the check right after it needs no frame. The row is therefore created
  // while the popup is coming up, and must still end up on the popup layer.
  p.showStarted.Add([&] { made = &Element("Row", 540, 960, 800, 80, p.card)->AddComponent<Text>(); });
  p.Show();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->layer, RenderLayer::Popup) << "not under the popup's own backdrop";
}

}  // namespace
}  // namespace qf::test
