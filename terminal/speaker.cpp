// The speaker through SDL's audio subsystem, which reaches PipeWire,
// PulseAudio or ALSA, whichever the machine has.
//
// The game's side is a socket to the helper: every change of frequency is
// one two-byte message, sent without waiting. The helper, forked from the
// game at its first tone, loads SDL, opens the card and sets the frequency
// that SDL's audio thread renders when it fills the next buffer. The
// helper's standard streams go nowhere, so what ALSA and the sound servers'
// libraries say about a missing card ("ALSA lib ...") never reaches the
// player's screen.
#include "terminal/speaker.h"

#include "terminal/square_wave.h"

#include <SDL.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <span>
#include <thread>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kestomar {

namespace {

constexpr int sampleRate = 48000;
// About 5 ms a buffer: a tone starts and stops within that of its time.
constexpr int bufferSamples = 256;
// Silence this long ends the helper.
constexpr int idleCloseMs = 2000;
// Long enough for a stopped tone to fade out in the card's buffers.
constexpr auto fadeOut = std::chrono::milliseconds(SquareWave::rampMs + 12);
// What the helper says before it ends because there is no card.
constexpr char noCardByte = 'n';

bool switchedOff() {
    const char* setting = std::getenv("KESTOMAR_SOUND");
    return setting != nullptr && std::strcmp(setting, "off") == 0;
}

// ---------------------------------------------------------------- SDL, loaded by the helper

struct Sdl {
    decltype(&SDL_SetHint) setHint = nullptr;
    decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&SDL_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) pauseAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) closeAudioDevice = nullptr;

    // False when the library or one of its calls is not there.
    bool load() {
        void* library = ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) return false;
        auto find = [library](auto& entry, const char* name) {
            void* address = ::dlsym(library, name);
            std::memcpy(&entry, &address, sizeof entry);
            return address != nullptr;
        };
        return find(setHint, "SDL_SetHint") && find(initSubSystem, "SDL_InitSubSystem") &&
               find(openAudioDevice, "SDL_OpenAudioDevice") &&
               find(pauseAudioDevice, "SDL_PauseAudioDevice") &&
               find(closeAudioDevice, "SDL_CloseAudioDevice");
    }
};

// What SDL's audio thread plays: the wave, and the frequency wanted.
struct Voice {
    SquareWave wave{sampleRate};
    std::atomic<std::uint16_t> wanted{0};
    std::uint16_t playing = 0;
};

void fillBuffer(void* userdata, Uint8* stream, int length) {
    auto& voice = *static_cast<Voice*>(userdata);
    const std::uint16_t wanted = voice.wanted.load(std::memory_order_relaxed);
    if (wanted != voice.playing) {
        if (wanted != 0) {
            voice.wave.play(wanted);
        } else {
            voice.wave.stop();
        }
        voice.playing = wanted;
    }
    voice.wave.render(std::span<std::int16_t>(reinterpret_cast<std::int16_t*>(stream),
                                              static_cast<std::size_t>(length) / 2));
}

// The sound card, opened and playing whatever the voice renders; 0 when
// there is none.
SDL_AudioDeviceID openCard(Voice& voice) {
    Sdl sdl;
    if (!sdl.load()) return 0;
    // SDL would otherwise take SIGINT and SIGTERM, and the helper would
    // outlive a game ended by them.
    sdl.setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl.setHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "kestomar");
    if (sdl.initSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    // Asked for exactly: SDL converts for a card that differs.
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = bufferSamples;
    want.callback = fillBuffer;
    want.userdata = &voice;
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID card = sdl.openAudioDevice(nullptr, 0, &want, &have, 0);
    if (card != 0) sdl.pauseAudioDevice(card, 0);
    return card;
}

// ---------------------------------------------------------------- the helper process

// Leaves the game's terminal, files and signal handlers behind: the helper
// keeps only the socket, as descriptor 3, and nothing on 0 to 2. In a
// session of its own the terminal's signals (the hang-up as the game's
// window closes) do not reach it; it ends when the game's end closes.
int detachFromGame(int socket) {
    ::setsid();
    for (int sig = 1; sig < NSIG; ++sig)
        std::signal(sig, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);

    const int kept = ::fcntl(socket, F_DUPFD, 10);
    const int null = ::open("/dev/null", O_RDWR);
    for (int fd = 0; fd <= 2; ++fd)
        ::dup2(null, fd);
    ::dup2(kept, 3);
    if (::close_range(4, ~0U, 0) != 0) {
        for (int fd = 4; fd < 1024; ++fd)
            ::close(fd);
    }
    return 3;
}

// Plays what the game asks for until the game closes its end, the card is
// found missing, or two seconds of silence have passed. Never returns.
[[noreturn]] void runHelper(int socket) {
    socket = detachFromGame(socket);
    Voice voice;
    SDL_AudioDeviceID card = 0;
    bool open = false;
    for (;;) {
        const bool silent = voice.wanted.load() == 0;
        struct pollfd fd = {socket, POLLIN, 0};
        const int ready = ::poll(&fd, 1, open && silent ? idleCloseMs : -1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) {
            // Silence long enough: the card goes back, unless a tone came
            // just now. (One sent in the moment between this look and the
            // end is lost; the game's next message finds the helper gone.)
            if (::poll(&fd, 1, 0) == 0) break;
            continue;
        }
        std::uint8_t message[2] = {0, 0};
        const ssize_t n = ready > 0 ? ::recv(socket, message, sizeof message, 0) : -1;
        if (n != 2) break; // the game has closed its end, or is gone
        voice.wanted.store(static_cast<std::uint16_t>(message[0] | message[1] << 8));
        if (!open && voice.wanted.load() != 0) {
            card = openCard(voice);
            open = true;
            if (card == 0) {
                [[maybe_unused]] auto ignored = ::send(socket, &noCardByte, 1, MSG_NOSIGNAL);
                ::_exit(0);
            }
        }
    }
    if (card != 0) {
        // A tone cut short by the end of the game still fades out.
        voice.wanted.store(0);
        std::this_thread::sleep_for(fadeOut);
        Sdl sdl;
        if (sdl.load()) sdl.closeAudioDevice(card);
    }
    // Straight out: the game's exit handlers and buffers are not the
    // helper's to run.
    ::_exit(0);
}

} // namespace

// ---------------------------------------------------------------- the game's side

Speaker::Speaker() : enabled_(!switchedOff()) {}

Speaker::~Speaker() {
    close();
}

void Speaker::sound(std::uint16_t hz) {
    if (!enabled_ || closed_ || noCard_ || hz == 0) return;
    wanted_ = hz;
    deliver();
}

void Speaker::silence() {
    if (wanted_ == 0) return;
    wanted_ = 0;
    if (socket_ >= 0) deliver();
}

void Speaker::close() {
    if (closed_) return;
    closed_ = true;
    wanted_ = 0;
    if (socket_ < 0) return;
    // The helper sees the end, fades out and ends; the game does not wait
    // for it.
    ::close(socket_);
    socket_ = -1;
}

// Tells the helper the frequency wanted, starting one when there is none.
void Speaker::deliver() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (socket_ < 0 && (wanted_ == 0 || !startHelper())) return;
        const std::uint8_t message[2] = {static_cast<std::uint8_t>(wanted_ & 0xFF),
                                         static_cast<std::uint8_t>(wanted_ >> 8)};
        const ssize_t n = ::send(socket_, message, sizeof message, MSG_NOSIGNAL | MSG_DONTWAIT);
        // A helper too busy to read loses a message rather than the game
        // waiting for it.
        if (n == sizeof message || (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))) return;
        helperEnded();
        if (noCard_) return;
    }
}

// The helper is forked twice over, so that it is not the game's child:
// the game never waits for it or leaves it unreaped when it ends.
bool Speaker::startHelper() {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
        noCard_ = true;
        return false;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ends[0]);
        const pid_t helper = ::fork();
        if (helper == 0) runHelper(ends[1]);
        ::_exit(helper < 0 ? 1 : 0);
    }
    ::close(ends[1]);
    int status = 0;
    pid_t reaped = -1;
    if (pid > 0) {
        do {
            reaped = ::waitpid(pid, &status, 0);
        } while (reaped < 0 && errno == EINTR);
    }
    if (reaped != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ::close(ends[0]);
        noCard_ = true;
        return false;
    }
    socket_ = ends[0];
    return true;
}

// The helper has ended: for good if it found no card, otherwise after a
// stretch of silence, and the next tone starts another.
void Speaker::helperEnded() {
    char status = 0;
    if (::recv(socket_, &status, 1, MSG_DONTWAIT) == 1 && status == noCardByte) noCard_ = true;
    ::close(socket_);
    socket_ = -1;
}

} // namespace kestomar
