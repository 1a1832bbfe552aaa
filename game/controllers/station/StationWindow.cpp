/*
 * Keeps one station window's nodes and the slot it shows in step: opening sets the slot and the
 * visibility, and hiding clears both. Bind must fill the window, list and template pointers before
 * the other calls use them. Callers fill the sheet through ShowSheet, and rebuild the list by
 * clearing it, adding entries and showing it by their number.
 */
#include "game/controllers/station/StationWindow.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/content/Binder.h"
#include "engine/scene/Node.h"
#include "game/views/parts/ViewParts.h"

namespace game {

void StationWindow::Bind(engine::Binder& binder, const char* window, const char* list,
                         const char* entry) {
  binder.Ref(window, window_);
  binder.Ref(list, list_);
  binder.Template(entry, entry_);
}

void StationWindow::BindSheet(engine::Binder& binder, const char* title,
                              std::initializer_list<std::pair<const char*, const char*>> stats) {
  binder.Ref(title, title_);
  binder.Ref("level", level_);
  // Cleared first so that binding again replaces the labels instead of adding a second set.
  stats_.clear();
  for (const auto& [now, next] : stats) {
    std::pair<engine::Node*, engine::Node*> labels;
    binder.Ref(now, labels.first);
    binder.Ref(next, labels.second);
    stats_.push_back(labels);
  }
}

void StationWindow::Start(std::function<void()> closed) {
  shown = -1;
  ViewParts::BindClose(*window_, [this, closed = std::move(closed)] {
    // The slot is forgotten before the callback runs, so the callback already sees -1. Hide does
    // not run it.
    shown = -1;
    if (closed) closed();
  });
}

bool StationWindow::IsOpen() const {
  return window_->ActiveSelf();
}

void StationWindow::Open(int slot) {
  shown = slot;
  window_->SetActive(true);
}

void StationWindow::Hide() {
  window_->SetActive(false);
  shown = -1;
}

void StationWindow::ShowSheet(const std::string& title, int lvl,
                              const std::vector<Stat>& stats) const {
  ViewParts::SetText(title_, title);
  ViewParts::SetText(level_, "Level " + std::to_string(lvl));
  // The shorter of the two lists sets the end: with 2 stats bound and 3 given, the third is
  // ignored.
  for (size_t i = 0; i < stats_.size() && i < stats.size(); ++i) {
    ViewParts::SetText(stats_[i].first, stats[i].now);
    ViewParts::SetText(stats_[i].second, stats[i].next);
  }
}

void StationWindow::ClearList(engine::Engine& engine) const {
  ViewParts::EmptyList(engine, *list_);
}

engine::Node& StationWindow::NewEntry(engine::Engine& engine) const {
  engine::Node& entry = engine.Instantiate(*entry_, *list_);
  entry.SetAsFirstSibling();
  return entry;
}

void StationWindow::ShowList(int entries) const {
  list_->SetActive(entries > 0);
}

}  // namespace game
