/*
 * Renders each sound of a table into its own slot and hands out pointers to the finished clips.
 * The constructor settles the index and the rendering order before rendering starts, so lookups
 * need no lock: a slot's ready flag alone tells whether its samples may be read. RenderAll fills
 * the slots in one run, RenderSome piece by piece from where it last stopped.
 */
#include "platform/ClipBank.h"

#include <algorithm>
#include <cmath>

namespace qf {

ClipBank::ClipBank(const SoundTable& table, int rate, Render when, Form form) : rate_(rate), form_(form) {
  for (const auto& [db, sounds] : table)
    for (const auto& [name, def] : sounds) {
      auto slot = std::make_unique<Slot>();
      slot->def = def;
      index_[{db, name}] = slot.get();
      // The slot itself stays put on the heap, so the plain pointer in the index outlives this
      // move and the sort below.
      order_.push_back(std::move(slot));
    }
  std::stable_sort(order_.begin(), order_.end(), [](const auto& a, const auto& b) {
    return SoundSeconds(a->def) < SoundSeconds(b->def);
  });
  if (when == Render::Now)
    RenderAll();
  else if (when == Render::OnWorker)
    worker_ = std::thread([this] { RenderAll(); });
}

ClipBank::~ClipBank() {
  // Raised before the join, so the wait lasts no longer than the clip in hand; the worker uses the
  // members and must end before they go.
  stop_.store(true);
  Wait();
}

void ClipBank::RenderAll() {
  for (auto& slot : order_) {
    if (stop_.load()) return;
    Keep(*slot, RenderSound(slot->def, rate_));
  }
}

void ClipBank::Keep(Slot& slot, Pcm pcm) {
  slot.pcm = std::move(pcm);
  if (form_ == Form::Stereo16) {
    slot.stereo16.resize(slot.pcm.size() * 2);
    for (std::size_t i = 0; i < slot.pcm.size(); ++i) {
      // Unclamped, 1.2 would become 39320, too big for 16 bits; clamped it gives 32767.
      const float s = std::clamp(slot.pcm[i], -1.0f, 1.0f);
      const auto v = static_cast<std::int16_t>(std::lround(s * 32767.0f));
      slot.stereo16[2 * i] = v;
      slot.stereo16[2 * i + 1] = v;
    }
    // Swapping with an empty buffer gives the memory back; clear() would keep it.
    Pcm().swap(slot.pcm);
  }
  // Release: whoever sees `ready` sees the finished samples.
  slot.ready.store(true, std::memory_order_release);
}

bool ClipBank::RenderSome(const std::function<bool()>& goOn) {
  // One note of the music at a time: a long held note with its partials is a few milliseconds
  // of wasm, and more than that to a piece would overrun the frame's share.
  constexpr std::size_t kNotesPerPiece = 1;
  do {
    if (next_ >= order_.size()) break;
    Slot& slot = *order_[next_];
    if (const MusicScore* score = std::get_if<MusicScore>(&slot.def)) {
      if (!music_) music_ = std::make_unique<MusicRender>(*score, rate_);
      // In a do-while, `continue` still runs the goOn() test; next_ stays, so the same score is
      // resumed.
      if (!music_->Step(kNotesPerPiece)) continue;
      Keep(slot, music_->Finish());
      music_.reset();
    } else {
      Keep(slot, RenderSound(slot.def, rate_));
    }
    ++next_;
  } while (goOn());
  return AllReady();
}

void ClipBank::Wait() {
  if (worker_.joinable()) worker_.join();
}

const ClipBank::Slot* ClipBank::Ready(const std::string& database, const std::string& sound) const {
  const auto it = index_.find({database, sound});
  if (it == index_.end() || !it->second->ready.load(std::memory_order_acquire)) return nullptr;
  return it->second;
}

const Pcm* ClipBank::Find(const std::string& database, const std::string& sound) const {
  const Slot* slot = Ready(database, sound);
  return slot ? &slot->pcm : nullptr;
}

const std::vector<std::int16_t>* ClipBank::FindStereo16(const std::string& database, const std::string& sound) const {
  const Slot* slot = Ready(database, sound);
  return slot ? &slot->stereo16 : nullptr;
}

bool ClipBank::Holds(const std::string& database, const std::string& sound) const {
  return index_.count({database, sound}) != 0;
}

bool ClipBank::AllReady() const {
  return std::all_of(order_.begin(), order_.end(),
                     [](const auto& s) { return s->ready.load(std::memory_order_acquire); });
}

}  // namespace qf
