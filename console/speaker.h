// The terminal's speaker: the PC's tones played through the sound card.
//
// The sound card is looked for only when the first tone sounds, and on a
// thread of its own, so neither the start of the program nor any tone
// waits for it; a tone asked for meanwhile is heard from the moment the
// card is ready. A machine without a sound card (a remote shell, CI) stays
// silent without a word and without a delay, and is not asked again.
// KESTOMAR_SOUND=off in the environment keeps the speaker silent. After two
// seconds of silence the card is given back, so a game waiting for a key
// costs nothing; a later tone takes it again.
#pragma once

#include <cstdint>
#include <memory>
#include <thread>

namespace kestomar {

class Speaker {
  public:
    Speaker();
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    // Sounds hz until silence(); a new frequency changes the pitch at once.
    void sound(std::uint16_t hz);
    void silence();
    // Silences the speaker and gives the sound card back; from then on the
    // speaker is mute.
    void close();

    struct Shared;

  private:
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
    bool enabled_;
    bool closed_ = false;
};

} // namespace kestomar
