#pragma once
// What the editor rules are tested against: language texts that name their
// own number ("T28002"), and windows that record what they were asked to
// show again.
#include <string>
#include <vector>

#include "core/common/text_source.h"
#include "core/editors/editor_views.h"

namespace veltro::test {

struct NumberTexts : core::TextSource {
  std::string Text(int number) const override { return std::string("T").append(std::to_string(number)); }
};

struct RecordingEditorViews : core::EditorViews {
  bool edit = false;
  std::vector<std::string> calls;

  bool EditOpen() const override { return edit; }
  void SetGridEditData(bool fromGrid) override {
    calls.push_back(fromGrid ? "SetGridEditData true" : "SetGridEditData false");
  }
  void RefillAutoDialList() override { calls.push_back("RefillAutoDialList"); }
  void ReshowKeys() override { calls.push_back("ReshowKeys"); }
  void ReshowAlertMemories() override { calls.push_back("ReshowAlertMemories"); }
};

}  // namespace veltro::test
