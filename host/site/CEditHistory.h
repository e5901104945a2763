#pragma once
// The steps a person took in the site editor, for Undo and Redo: each step knows how to take
// itself back and do itself again, and whether it changes what the site file holds (a
// record written at once does not), so that the history also tells whether the site file
// differs from the one saved.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class CEditHistory {
 public:
  struct Step {
    Step(std::string stepName, std::function<void()> undoStep, std::function<void()> redoStep)
        : name(std::move(stepName)), undo(std::move(undoStep)), redo(std::move(redoStep)) {}

    // What the step did, for the menu: "Move", "Add Page", ...
    std::string name;
    std::function<void()> undo;
    std::function<void()> redo;
    bool changesSiteFile = true;
    // Steps of one kind on one thing ("move 2 0": the first object of the third page) that
    // may go on as one, as a box dragged across the page.
    std::string continuation;
  };

  // Records a step that has just been done; the steps undone before it can no longer be redone.
  void Push(Step step);
  // Makes the step the end of the last one, when that is of the same continuation and still
  // the last thing done (nothing undone or saved since): it keeps its Undo and takes the
  // step's Redo. Otherwise records it as Push does.
  void Continue(Step step);

  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < steps_.size(); }
  // The name of the step that Undo or Redo would take; empty when there is none.
  std::string UndoName() const;
  std::string RedoName() const;
  // Takes back the last step done, or does again the last step undone; nothing when there is
  // none. A step that throws stays where it was.
  void Undo();
  void Redo();

  // The steps as they stand now are what the site file holds.
  void MarkSaved();
  // Whether the steps between the saved state and now change the site file.
  bool DiffersFromSaved() const;
  void Clear();

 private:
  std::vector<Step> steps_;
  // The first steps_[0, done_) are done, the rest undone.
  std::size_t done_ = 0;
  // Where the history stood when the site file was saved; none when that state is gone
  // (steps were undone past it and others taken instead).
  static constexpr std::size_t kSavedStateGone = static_cast<std::size_t>(-1);
  std::size_t saved_ = 0;
};
