#include "host/site/CEditHistory.h"

#include <algorithm>

void CEditHistory::Push(Step step) {
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
  // The saved state was among the steps thrown away: no sequence of Undo and Redo reaches it.
  if (saved_ != kSavedStateGone && saved_ > done_) saved_ = kSavedStateGone;
  steps_.push_back(std::move(step));
  done_ = steps_.size();
}

void CEditHistory::Continue(Step step) {
  // A step that the saved site file holds stays as it was saved.
  const bool goesOn = done_ > 0 && done_ == steps_.size() && saved_ != done_ && !step.continuation.empty() &&
                      steps_.back().continuation == step.continuation;
  if (!goesOn) return Push(std::move(step));
  steps_.back().redo = std::move(step.redo);
}

std::string CEditHistory::UndoName() const { return CanUndo() ? steps_[done_ - 1].name : std::string(); }

std::string CEditHistory::RedoName() const { return CanRedo() ? steps_[done_].name : std::string(); }

// The history stands where the step takes it while the step runs, so that what the step tells
// its listeners (whether the site differs from the one saved) is already so.
void CEditHistory::Undo() {
  if (!CanUndo()) return;
  --done_;
  try {
    steps_[done_].undo();
  } catch (...) {
    ++done_;
    throw;
  }
}

void CEditHistory::Redo() {
  if (!CanRedo()) return;
  ++done_;
  try {
    steps_[done_ - 1].redo();
  } catch (...) {
    --done_;
    throw;
  }
}

void CEditHistory::MarkSaved() { saved_ = done_; }

bool CEditHistory::DiffersFromSaved() const {
  if (saved_ == kSavedStateGone) return true;
  const auto from = steps_.begin() + static_cast<std::ptrdiff_t>(std::min(saved_, done_));
  const auto to = steps_.begin() + static_cast<std::ptrdiff_t>(std::max(saved_, done_));
  return std::any_of(from, to, [](const Step& step) { return step.changesSiteFile; });
}

void CEditHistory::Clear() {
  steps_.clear();
  done_ = 0;
  saved_ = 0;
}
