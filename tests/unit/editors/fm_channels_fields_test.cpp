/*
 * Checks the FM channel helpers. CheckRadioFre rounds a typed MHz value to the nearest 0.05, holds
 * it between 76 and 108 and writes it with three integer digits and five decimals.
 * GetSaveRadioFreData turns that text into the eight stored digits. StoreFmChannel, FmCellText and
 * FmEditorText carry a slot between the document, its grid cell and its editor text.
 */
#include "core/editors/fm_channels_fields.h"

#include <gtest/gtest.h>

namespace veltro::core {
namespace {

// Each typed text goes through both steps. For example, "87.53" is nearer 87.55 than 87.50, so it
// becomes "087.55000" and is stored as "08755000" with the point dropped. "50" and "." fall below
// the band and become 76, "200" becomes 108, and "99.975" rounds up to 100. An empty text stays
// empty in both steps.
TEST(FmChannelFieldsTest, TypedFrequenciesAreNormalised) {
  struct Case {
    const char* typed;
    const char* normalised;
    const char* stored;
  } cases[] = {
      {"87.52", "087.50000", "08750000"}, {"87.53", "087.55000", "08755000"}, {"87.5", "087.50000", "08750000"},
      {"200", "108.00000", "10800000"},   {"108", "108.00000", "10800000"},   {"50", "076.00000", "07600000"},
      {".", "076.00000", "07600000"},     {"76", "076.00000", "07600000"},    {"99.975", "100.00000", "10000000"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckRadioFre(c.typed), c.normalised) << c.typed;
    EXPECT_EQ(GetSaveRadioFreData(CheckRadioFre(c.typed)), c.stored) << c.typed;
  }
}

// Storing an empty text marks the slot empty and blanks all eight frequency characters. A filled
// slot's cell text drops the leading zero, and the editor text keeps only three decimals.
TEST(FmChannelFieldsTest, StoringFillsOrEmptiesTheSlot) {
  RadioDocument doc;
  StoreFmChannel(doc, 3, "87.52");
  EXPECT_EQ(doc.FmChannels[3].IsEmpty, 0);
  EXPECT_EQ(doc.FmChannels[3].Freq.raw(), "08750000");
  EXPECT_EQ(FmCellText(doc.FmChannels[3]), "87.50000");
  EXPECT_EQ(FmEditorText(FmCellText(doc.FmChannels[3])), "87.500");

  StoreFmChannel(doc, 3, "");
  EXPECT_EQ(doc.FmChannels[3].IsEmpty, 1);
  EXPECT_EQ(doc.FmChannels[3].Freq.raw(), "        ");
  EXPECT_EQ(FmCellText(doc.FmChannels[3]), "");

  // An empty slot shows nothing, whatever its digits say.
  doc.FmChannels[4].IsEmpty = 1;
  doc.FmChannels[4].Freq.Set("10800000");
  EXPECT_EQ(FmCellText(doc.FmChannels[4]), "");
  // Clearing IsEmpty alone makes the same digits show, so FmCellText tests the flag before it
  // reads the frequency.
  doc.FmChannels[4].IsEmpty = 0;
  EXPECT_EQ(FmCellText(doc.FmChannels[4]), "108.00000");
}

}  // namespace
}  // namespace veltro::core
