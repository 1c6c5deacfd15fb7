/*
 * Keeps snapshots in states_, with current_ pointing at the one in effect. Record drops redoable
 * states before appending, while Undo and Redo only move current_. A returned reference holds
 * until states_ next changes.
 */
#include "core/document/undo_history.h"

namespace veltro::core {

void UndoHistory::Reset(const RadioDocument& document) {
  states_.clear();
  states_.push_back(State{document, std::string()});
  current_ = 0;
}

bool UndoHistory::Record(const RadioDocument& document, const std::string& name) {
  if (document == Current()) return false;
  states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(current_) + 1, states_.end());
  states_.push_back(State{document, name});
  // Keeps at most kMaxSteps + 1 states, the undoable steps plus the base. Dropping the front
  // shifts every index down, so current_ is set afterwards.
  if (states_.size() > kMaxSteps + 1) states_.erase(states_.begin());
  current_ = states_.size() - 1;
  return true;
}

std::string UndoHistory::UndoName() const {
  return CanUndo() ? states_[current_].name : std::string();
}

std::string UndoHistory::RedoName() const {
  return CanRedo() ? states_[current_ + 1].name : std::string();
}

const RadioDocument& UndoHistory::Undo() {
  if (CanUndo()) --current_;
  return Current();
}

const RadioDocument& UndoHistory::Redo() {
  if (CanRedo()) ++current_;
  return Current();
}

}  // namespace veltro::core
