#pragma once
// The rendered clips of a sound table, kept in memory for the run. Rendering the music takes
// a good part of a second, so on the desktop it happens on a worker thread while the game
// starts, and in the web page, which has no thread for it, in slices between frames; asking
// for a clip never waits: a clip not rendered yet is simply not there yet.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/SoundPatch.h"
#include "platform/SoundSynth.h"

namespace qf {

class ClipBank {
 public:
  // InSlices renders only when RenderSome is called.
  enum class Render { Now, OnWorker, InSlices };
  // The form the clips are kept in: the synthesiser's floats, or interleaved signed 16-bit
  // stereo, the form sound devices take (converted on the same thread, the floats then let go:
  // the music loop alone is 6.7 MB of floats, as much again as its 16-bit stereo).
  enum class Form { Float, Stereo16 };
  // Effects are rendered before the music, shortest wait first. The table may go after this.
  ClipBank(const SoundTable& table, int rate, Render when, Form form = Form::Float);
  ~ClipBank();  // a worker still rendering is stopped between two clips and joined
  ClipBank(const ClipBank&) = delete;
  ClipBank& operator=(const ClipBank&) = delete;

  // The clip, or nullptr while it is still being rendered or when the table has no such sound.
  // Empty in a bank of the 16-bit stereo form.
  const Pcm* Find(const std::string& database, const std::string& sound) const;
  // The 16-bit stereo form (empty in a bank of floats), under the same rule as Find.
  const std::vector<std::int16_t>* FindStereo16(const std::string& database, const std::string& sound) const;
  bool Holds(const std::string& database, const std::string& sound) const;
  bool AllReady() const;
  // Blocks until the worker is done; for tools and tests only, never the game thread.
  void Wait();
  // A bank rendered in slices: renders a short clip or a few notes of the music at a time while
  // `goOn()` says there is time left, at least one piece per call. Returns AllReady().
  bool RenderSome(const std::function<bool()>& goOn);
  int rate() const { return rate_; }

 private:
  struct Slot {
    SoundDef def;
    Pcm pcm;
    std::vector<std::int16_t> stereo16;
    std::atomic<bool> ready{false};
  };
  void RenderAll();
  // Keeps the finished samples in the bank's form and marks the slot ready.
  void Keep(Slot& slot, Pcm pcm);
  const Slot* Ready(const std::string& database, const std::string& sound) const;

  int rate_;
  Form form_;
  std::vector<std::unique_ptr<Slot>> order_;  // the rendering order
  std::map<std::pair<std::string, std::string>, Slot*> index_;
  std::atomic<bool> stop_{false};
  // A bank rendered in slices: the next slot in order, and the music it is part way through.
  std::size_t next_ = 0;
  std::unique_ptr<MusicRender> music_;
  std::thread worker_;
};

}  // namespace qf
