// Every text of every popup of the game screen fits its place at the reference size, in each
// of the three languages, with the longest numbers a round can put there.
#include <gtest/gtest.h>

#include <map>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/TextFit.h"
#include "ui/GameScreenFixture.h"

namespace qf::test {
namespace {

struct FitCase {
  int language;
  const char* name;
};

class PopupTextFit : public GameScreenFixture, public ::testing::WithParamInterface<FitCase> {
 protected:
  std::string W(const char* label) { return app->registry().textRepo->GetTextByLabel(label); }

  // What the game screen writes into each popup's label slots, at its longest.
  std::map<std::string, std::vector<std::string>> Samples() {
    const std::string score = W("RELIVE_Score") + " :99999999";
    auto pair = [&](const char* l, const char* v) { return W(l) + ": " + v; };
    const std::string longestMode = W("RushMode").size() > W("MoveMode").size() ? W("RushMode") : W("MoveMode");
    return {
        {"Diamond Resurrect Popup", {score, "x 40"}},
        {"Rv Resurrect Popup", {score, "x 1"}},
        {"Game Over Text", {"99999999"}},
        {"Settlement",
         {"99999999", pair("Best", "99999999"), pair("SettlementPage_Coins", "99999999"),
          pair("SettlementPage_Blocks", "999999"), pair("SettlementPage_Combo", "999999")}},
        {"New Settlement",
         {"99999999", pair("Best", "99999999"), pair("SettlementPage_Coins", "99999999"),
          pair("SettlementPage_Blocks", "999999"), pair("SettlementPage_Combo", "999999"), longestMode,
          W("RushStatic") + "99:59"}},
        {"Rv Popup", {"x 59"}},
        {"Rv Reward", {"+ 59"}},
        {"Props Unlock", {W("PropsUnlock_Before") + "20" + W("PropsUnlock_After")}},
        {"Level Up", {W("Level UP !"), "x 2930"}},
        {"NewRecord", {W("New Record!")}},
        {"ScoreTips", {W("ComplimentWordUp"), "x10"}},
    };
  }
};

TEST_P(PopupTextFit, EveryTextFitsItsPlace) {
  prefs.SetInt("language", GetParam().language);
  Begin();
  const auto samples = Samples();
  const RenderContext ctx = InterfaceRenderContext(engine());
  int checked = 0;
  for (Popup* p : scene().FindObjectsOfType<Popup>(true)) {
    if (auto it = samples.find(p->name()); it != samples.end()) p->SetLabels(it->second);
    std::vector<Text*> texts;
    p->gameObject().GetComponentsInChildren<Text>(texts, true);
    for (const Text* t : texts) {
      if (t->text.empty()) continue;
      const UiPlacement at = Place(t->gameObject(), ctx);
      ASSERT_GT(at.scale, 0.f);
      const Text::Fitted fit = t->FitIn(at.rect.w / at.scale, at.rect.h / at.scale);
      EXPECT_TRUE(fit.fits) << p->name() << " / " << t->gameObject().name() << ": \"" << t->text << "\"";
      // A text that neither wraps nor shrinks must fit on one line at its own size.
      if (!t->wrap && t->minFontSize <= 0) {
        EXPECT_LE(EstimateTextWidth(t->text) * t->fontSize, at.rect.w / at.scale + 0.5f)
            << p->name() << " / " << t->gameObject().name() << ": \"" << t->text << "\"";
      }
      ++checked;
    }
  }
  EXPECT_GT(checked, 40);
}

INSTANTIATE_TEST_SUITE_P(Languages, PopupTextFit,
                         ::testing::Values(FitCase{10, "English"}, FitCase{40, "Simplified"},
                                           FitCase{41, "Traditional"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextFit, ALongSentenceWrapsAndAShortOneStaysOnOneLine) {
  const TextFit shortOne = FitText("Start", 46, 28, 800, 130, true);
  EXPECT_TRUE(shortOne.fits);
  EXPECT_EQ(shortOne.lines, (std::vector<std::string>{"Start"}));
  EXPECT_EQ(shortOne.fontSize, 46);
  const TextFit sentence =
      FitText("Score as much as you can with a limited number of moves!", 48, 29, 800, 200, true);
  EXPECT_TRUE(sentence.fits);
  EXPECT_EQ(sentence.lines.size(), 2u);
  for (const auto& l : sentence.lines) EXPECT_LE(EstimateTextWidth(l) * sentence.fontSize, 800);
  // Ideographs break anywhere.
  const TextFit cjk = FitText("用有限的步数拿到最高分！用有限的步数拿到最高分！", 48, 29, 800, 200, true);
  EXPECT_TRUE(cjk.fits);
  EXPECT_EQ(cjk.lines.size(), 2u);
  // Too much for the box even at the floor: reported, not hidden.
  EXPECT_FALSE(FitText(std::string(400, 'W'), 48, 29, 800, 100, true).fits);
}

}  // namespace
}  // namespace qf::test
