#pragma once
// The undo history of the working document, as whole-document snapshots (a
// document is about 11 KB, so a few hundred steps cost a few MB).
//
// The history does not know what changed a document: after every user
// action the caller hands it the working document, and a document that
// differs from the current state becomes a new step, named after what the
// user did. Undo and Redo move between the states and hand back the
// document to make the working one. A document replaced as a whole (New,
// Open, a read from the radio) starts the history over.
#include <cstddef>
#include <string>
#include <vector>

#include "core/document/radio_document.h"

namespace veltro::core {

class UndoHistory {
 public:
  // The oldest steps go when the history grows beyond this.
  static constexpr std::size_t kMaxSteps = 300;

  UndoHistory() { Reset(RadioDocument{}); }

  // The history holds only this state; nothing to undo or redo.
  void Reset(const RadioDocument& document);

  // After a user action: a document that differs from the current state
  // becomes the next step (the steps that could be redone are dropped).
  // True when a step was recorded.
  bool Record(const RadioDocument& document, const std::string& name);

  bool CanUndo() const { return current_ > 0; }
  bool CanRedo() const { return current_ + 1 < states_.size(); }
  // What Undo and Redo would take back or do again ("" when nothing).
  std::string UndoName() const;
  std::string RedoName() const;

  // One step back or forward; the document of the state reached. Without
  // a step to undo (redo) the current state is returned unchanged.
  const RadioDocument& Undo();
  const RadioDocument& Redo();

  const RadioDocument& Current() const { return states_[current_].document; }
  // The current state becomes this document, without a step (what windows
  // adjust when they show a document again).
  void Amend(const RadioDocument& document) { states_[current_].document = document; }

 private:
  struct State {
    RadioDocument document;
    std::string name;  // the step that led to this state
  };
  std::vector<State> states_;
  std::size_t current_ = 0;
};

}  // namespace veltro::core
