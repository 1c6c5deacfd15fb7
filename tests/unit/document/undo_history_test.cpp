/*
 * Tests UndoHistory, a bounded history of whole RadioDocument states with a name for each step.
 * Reset sets the current state and drops every step, and Record adds a step only when the document
 * differs from the current one. Undo and Redo move between the recorded states, and return the
 * current state unchanged when there is nothing to move to.
 */
#include "core/document/undo_history.h"

#include <gtest/gtest.h>

#include <string>

namespace veltro::core {
namespace {

// Documents differ only in channel 1's name, so equality tells the states apart.
RadioDocument Named(const std::string& name) {
  RadioDocument document;
  document.Channel(1).ChName.Set(name);
  return document;
}

TEST(UndoHistory, UndoAndRedoWalkThroughTheRecordedStates) {
  UndoHistory history;
  history.Reset(Named("A"));
  EXPECT_FALSE(history.CanUndo());
  // Recording a state equal to the current one returns false and adds no step.
  EXPECT_FALSE(history.Record(Named("A"), "nothing changed"));
  EXPECT_TRUE(history.Record(Named("B"), "name"));
  EXPECT_TRUE(history.Record(Named("C"), "batch"));
  EXPECT_EQ(history.UndoName(), "batch");

  EXPECT_EQ(history.Undo(), Named("B"));
  EXPECT_EQ(history.UndoName(), "name");
  EXPECT_EQ(history.RedoName(), "batch");
  EXPECT_EQ(history.Undo(), Named("A"));
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(history.Undo(), Named("A"));  // nothing left: the state stays
  EXPECT_EQ(history.Redo(), Named("B"));
  EXPECT_EQ(history.Redo(), Named("C"));
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.RedoName(), "");
}

TEST(UndoHistory, ANewStepAfterAnUndoDropsWhatCouldBeRedone) {
  UndoHistory history;
  history.Reset(Named("A"));
  history.Record(Named("B"), "first");
  history.Undo();
  // Recording after an undo drops the step that could have been redone.
  EXPECT_TRUE(history.Record(Named("D"), "other"));
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Undo(), Named("A"));
  EXPECT_EQ(history.Redo(), Named("D"));
}

TEST(UndoHistory, ResetForgetsEveryStep) {
  UndoHistory history;
  // Record is called before any Reset; Reset must still clear it.
  history.Record(Named("B"), "step");
  history.Reset(Named("X"));
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Current(), Named("X"));
}

TEST(UndoHistory, OnlyTheNewestStepsAreKept) {
  UndoHistory history;
  history.Reset(Named("start"));
  // Recording kMaxSteps + 5 states must keep only the newest kMaxSteps undo steps.
  const std::size_t recorded = UndoHistory::kMaxSteps + 5;
  for (std::size_t i = 0; i < recorded; ++i) history.Record(Named(std::to_string(i)), std::to_string(i));
  std::size_t undone = 0;
  while (history.CanUndo()) {
    history.Undo();
    ++undone;
  }
  EXPECT_EQ(undone, UndoHistory::kMaxSteps);
  // The newest state is recorded - 1; undoing kMaxSteps times lands on recorded - 1 - kMaxSteps,
  // the oldest state kept, so "start" and the first four recorded states are gone.
  EXPECT_EQ(history.Current(), Named(std::to_string(recorded - 1 - UndoHistory::kMaxSteps)));
}

}  // namespace
}  // namespace veltro::core
