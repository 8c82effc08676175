/*
 * Tests how a label's text follows the localization service. A label bound to a key is refreshed
 * when the language changes, while text set from code stays until it is set again. The last tests
 * cover a label or service destroyed before the other, and no service at all.
 */
#include "platform/ui/label.hpp"

#include <gtest/gtest.h>

#include "platform/base/log.hpp"

namespace vt::ui {
namespace {

// Tab-separated: the first row names the languages, later rows start with the key, and {0} marks
// where format puts its argument.
constexpr std::string_view kTable =
    "key\tEnglish\tFrench\n"
    "BtnClose\tClose\tFermer\n"
    "TxtLevelNum\tLevel {0}\tNiveau {0}\n";

class LabelBinding : public ::testing::Test {
 protected:
  void SetUp() override {
    log::setStdoutEnabled(false);
    // Labels made with only a key find the service through this registration. TearDown clears it
    // before the member `service` is destroyed.
    text::registerLocalization(&service);
  }
  void TearDown() override { text::registerLocalization(nullptr); }
  text::Localization service{text::parseStringTable(kTable, "strings.tsv")};
};

TEST_F(LabelBinding, BoundLabelsRefreshAtOnceWhileCodeSetTextKeepsItsLanguage) {
  Label bound(LabelDef{.widget = {.name = "CloseTxt"}, .key = "BtnClose"});
  Label level(LabelDef{.widget = {.name = "MainLevelTxt"}});
  level.setText(service.format("TxtLevelNum", 12));
  EXPECT_EQ(bound.text(), "Close");

  // Lower case on purpose: the table's header says "French", and the name is still accepted.
  ASSERT_TRUE(service.changeLanguage("french"));
  EXPECT_EQ(bound.text(), "Fermer");
  EXPECT_EQ(level.text(), "Level 12") << "code-set text waits for the code to set it again";
  level.setText(service.format("TxtLevelNum", 12));
  EXPECT_EQ(level.text(), "Niveau 12");
}

TEST_F(LabelBinding, SettingTextFromCodeEndsTheBinding) {
  Label label(LabelDef{.widget = {.name = "Tip"}});
  label.bindKey("BtnClose", service);
  EXPECT_EQ(label.boundKey(), "BtnClose");
  label.setText("3");
  EXPECT_TRUE(label.boundKey().empty());
  service.changeLanguage("French");
  EXPECT_EQ(label.text(), "3");
}

TEST_F(LabelBinding, LabelsAndTheServiceMayGoInEitherOrder) {
  auto gone = std::make_unique<Label>(LabelDef{.key = "BtnClose"});
  gone.reset();
  EXPECT_TRUE(service.changeLanguage("French")) << "a destroyed label is no longer called";

  // Declared outside the block so that it outlives the service it is bound to.
  Label survivor(LabelDef{});
  {
    text::Localization temporary(text::parseStringTable(kTable, "t"));
    survivor.bindKey("BtnClose", temporary);
    temporary.changeLanguage("French");
    EXPECT_EQ(survivor.text(), "Fermer");
  }
  EXPECT_EQ(survivor.text(), "Fermer") << "keeps its last text once the service is gone";
}

TEST(LabelWithoutService, ShowsTheKey) {
  text::registerLocalization(nullptr);
  log::setStdoutEnabled(false);
  // Has to exist before the label, because the message is logged while the label is being
  // constructed.
  log::Capture capture;
  Label label(LabelDef{.widget = {.name = "Title"}, .key = "TxtSkins"});
  EXPECT_EQ(label.text(), "TxtSkins");
  EXPECT_TRUE(capture.contains("no localization service"));
}

}  // namespace
}  // namespace vt::ui
