// The terminal's speaker: the PC's tones played through the sound card.
//
// The sound card is driven by a small helper process that the speaker
// starts when the first tone sounds; the game only tells it, in a message
// that never waits, which frequency to play. So neither the start of the
// program nor any tone waits for the card, and the sound libraries, about
// fifty of them with SDL, never take room in the game itself. A machine
// without a sound card (a remote shell, CI) stays silent without a word and
// without a delay, and is not asked again. After two seconds of silence the
// helper gives the card back and ends; a later tone starts a new one.
// KESTOMAR_SOUND=off in the environment keeps the speaker silent.
#pragma once

#include <cstdint>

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
    // Silences the speaker for good; the helper fades out and ends.
    void close();

  private:
    void deliver();
    bool startHelper();
    void helperEnded();

    bool enabled_;
    bool closed_ = false;
    bool noCard_ = false;
    std::uint16_t wanted_ = 0;
    int socket_ = -1;
};

} // namespace kestomar
