#include "headless/virtual_timers.h"

#include <utility>

namespace glimmer {

class VirtualTimers::Backend : public TimerBackend {
 public:
  Backend(VirtualTimers& owner, Entry& entry) : owner_(owner), entry_(entry) {}
  ~Backend() override { entry_.active = false; }

  void start(std::uint32_t intervalMs) override {
    entry_.active = true;
    entry_.interval = intervalMs;
    entry_.due = owner_.clock_.now() + intervalMs;
    entry_.startOrder = ++owner_.starts_;
  }
  void stop() override { entry_.active = false; }

 private:
  VirtualTimers& owner_;
  Entry& entry_;
};

std::unique_ptr<TimerBackend> VirtualTimers::createTimer(std::function<void()> onTick) {
  auto entry = std::make_unique<Entry>();
  entry->onTick = std::move(onTick);
  auto backend = std::make_unique<Backend>(*this, *entry);
  entries_.push_back(std::move(entry));
  return backend;
}

VirtualTimers::Entry* VirtualTimers::earliest() const {
  Entry* best = nullptr;
  for (const auto& entry : entries_) {
    if (!entry->active || entry->interval == 0) continue;
    if (best == nullptr || entry->due < best->due ||
        (entry->due == best->due && entry->startOrder < best->startOrder))
      best = entry.get();
  }
  return best;
}

std::optional<std::uint64_t> VirtualTimers::nextDue() const {
  const Entry* entry = earliest();
  if (entry == nullptr) return std::nullopt;
  return entry->due;
}

bool VirtualTimers::fireDue() {
  Entry* entry = earliest();
  if (entry == nullptr || entry->due > clock_.now()) return false;
  // A repeating timer counts its next period from this tick, as a window timer does.
  entry->due = clock_.now() + entry->interval;
  entry->startOrder = ++starts_;
  entry->onTick();
  return true;
}

}  // namespace glimmer
