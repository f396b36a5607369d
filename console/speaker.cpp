// The speaker through SDL's audio subsystem, which reaches PipeWire,
// PulseAudio or ALSA, whichever the machine has.
//
// The game's thread only sets the frequency wanted and wakes the speaker's
// own thread; that thread opens and closes the sound card, and SDL's audio
// thread renders the square wave of whatever frequency is wanted when it
// fills the next buffer. SDL is loaded when the first tone is asked for,
// not with the program: its fifty libraries would cost every start a few
// milliseconds for a sound heard once.
#include "console/speaker.h"

#include "console/square_wave.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <span>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace kestomar {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int sampleRate = 48000;
// About 5 ms a buffer: a tone starts and stops within that of its time.
constexpr int bufferSamples = 256;
// Silence this long gives the sound card back.
constexpr auto idleClose = std::chrono::seconds(2);
// Long enough for a stopped tone to fade out in the card's buffers.
constexpr auto fadeOut = std::chrono::milliseconds(SquareWave::rampMs + 12);
// How long the end of the program waits for the speaker's thread; one
// stuck in a sound server that does not answer is left behind.
constexpr auto closeWait = std::chrono::milliseconds(300);

bool switchedOff() {
    const char* setting = std::getenv("KESTOMAR_SOUND");
    return setting != nullptr && std::strcmp(setting, "off") == 0;
}

// ---------------------------------------------------------------- SDL, loaded when wanted

struct Sdl {
    decltype(&SDL_SetHint) setHint = nullptr;
    decltype(&SDL_LogSetOutputFunction) logSetOutputFunction = nullptr;
    decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&SDL_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) pauseAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) closeAudioDevice = nullptr;
    decltype(&SDL_Quit) quit = nullptr;
    bool loaded = false;

    // False when the library or one of its calls is not there.
    bool load() {
        if (loaded) return true;
        void* library = ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) return false;
        auto find = [library](auto& entry, const char* name) {
            void* address = ::dlsym(library, name);
            std::memcpy(&entry, &address, sizeof entry);
            return address != nullptr;
        };
        loaded = find(setHint, "SDL_SetHint") &&
                 find(logSetOutputFunction, "SDL_LogSetOutputFunction") &&
                 find(initSubSystem, "SDL_InitSubSystem") &&
                 find(quitSubSystem, "SDL_QuitSubSystem") &&
                 find(openAudioDevice, "SDL_OpenAudioDevice") &&
                 find(pauseAudioDevice, "SDL_PauseAudioDevice") &&
                 find(closeAudioDevice, "SDL_CloseAudioDevice") && find(quit, "SDL_Quit");
        // The library stays loaded: its sound server clients keep threads
        // and handlers that do not survive being unloaded.
        return loaded;
    }
};

void ignoreLog(void*, int, SDL_LogPriority, const char*) {}

// What SDL's audio thread plays: the wave, and the frequency the game wants.
struct Voice {
    explicit Voice(const std::atomic<std::uint16_t>& wanted) : wanted(wanted) {}
    SquareWave wave{sampleRate};
    const std::atomic<std::uint16_t>& wanted;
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

} // namespace

// ---------------------------------------------------------------- the shared state

struct Speaker::Shared {
    // The frequency wanted, 0 for silence: written by the game's thread
    // under the mutex, read by SDL's audio thread without it.
    std::atomic<std::uint16_t> wanted{0};
    std::mutex mutex;
    std::condition_variable changed;
    Clock::time_point silentSince = Clock::now();
    bool quit = false;
    bool done = false;

    // ALSA and the sound servers' client libraries write their complaints
    // to standard error, which is the player's screen while the game runs:
    // a machine without a sound card would get a page of "ALSA lib ..."
    // over the intro. While SDL looks for the card or gives it back,
    // standard error goes nowhere; the game itself never writes to it while
    // the terminal is in use.
    std::mutex stderrMutex;
    int savedStderr = -1;

    void quietStderr() {
        std::lock_guard guard(stderrMutex);
        if (savedStderr >= 0) return;
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null < 0) return;
        savedStderr = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
        if (savedStderr >= 0) ::dup2(null, STDERR_FILENO);
        ::close(null);
    }

    void restoreStderr() {
        std::lock_guard guard(stderrMutex);
        if (savedStderr < 0) return;
        ::dup2(savedStderr, STDERR_FILENO);
        ::close(savedStderr);
        savedStderr = -1;
    }
};

namespace {

// The sound card, opened and playing whatever the voice renders; 0 when
// there is none.
SDL_AudioDeviceID openCard(Sdl& sdl, Voice& voice, Speaker::Shared& shared) {
    shared.quietStderr();
    SDL_AudioDeviceID device = 0;
    if (sdl.load()) {
        sdl.setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        sdl.setHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "kestomar");
        sdl.logSetOutputFunction(ignoreLog, nullptr);
        if (sdl.initSubSystem(SDL_INIT_AUDIO) == 0) {
            // Asked for exactly: SDL converts for a card that differs.
            SDL_AudioSpec want{};
            want.freq = sampleRate;
            want.format = AUDIO_S16SYS;
            want.channels = 1;
            want.samples = bufferSamples;
            want.callback = fillBuffer;
            want.userdata = &voice;
            SDL_AudioSpec have{};
            device = sdl.openAudioDevice(nullptr, 0, &want, &have, 0);
            if (device != 0) {
                sdl.pauseAudioDevice(device, 0);
            } else {
                sdl.quitSubSystem(SDL_INIT_AUDIO);
            }
        }
    }
    shared.restoreStderr();
    return device;
}

void closeCard(Sdl& sdl, SDL_AudioDeviceID device, Speaker::Shared& shared) {
    shared.quietStderr();
    sdl.closeAudioDevice(device);
    sdl.quitSubSystem(SDL_INIT_AUDIO);
    shared.restoreStderr();
}

// The speaker's thread: takes the sound card when a tone is wanted, gives
// it back after a stretch of silence, and ends when the speaker closes.
void runSpeaker(const std::shared_ptr<Speaker::Shared>& shared) {
    // Every signal is the game's: this thread, and SDL's threads started
    // from it, leave them to the game's thread.
    sigset_t all;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, nullptr);

    Speaker::Shared& s = *shared;
    Sdl sdl;
    SDL_AudioDeviceID device = 0;
    std::unique_ptr<Voice> voice;
    bool noCard = false;
    std::unique_lock lock(s.mutex);
    while (!s.quit && !noCard) {
        const bool wanted = s.wanted.load() != 0;
        if (wanted && device == 0) {
            lock.unlock();
            voice = std::make_unique<Voice>(s.wanted);
            device = openCard(sdl, *voice, s);
            noCard = device == 0;
            lock.lock();
        } else if (!wanted && device != 0 && Clock::now() - s.silentSince >= idleClose) {
            lock.unlock();
            closeCard(sdl, device, s);
            device = 0;
            voice.reset();
            lock.lock();
        } else if (!wanted && device != 0) {
            s.changed.wait_until(lock, s.silentSince + idleClose);
        } else {
            s.changed.wait(lock);
        }
    }
    if (device != 0) {
        const auto faded = s.silentSince + fadeOut;
        lock.unlock();
        std::this_thread::sleep_until(faded);
        closeCard(sdl, device, s);
        voice.reset();
        lock.lock();
    }
    if (sdl.loaded) sdl.quit();
    s.done = true;
    s.changed.notify_all();
}

} // namespace

// ---------------------------------------------------------------- the speaker

Speaker::Speaker() : enabled_(!switchedOff()) {}

Speaker::~Speaker() {
    close();
}

void Speaker::sound(std::uint16_t hz) {
    if (!enabled_ || closed_ || hz == 0) return;
    if (!shared_) {
        shared_ = std::make_shared<Shared>();
        worker_ = std::thread(runSpeaker, shared_);
    }
    {
        std::lock_guard guard(shared_->mutex);
        shared_->wanted.store(hz);
    }
    shared_->changed.notify_all();
}

void Speaker::silence() {
    if (!shared_) return;
    {
        std::lock_guard guard(shared_->mutex);
        if (shared_->wanted.load() == 0) return;
        shared_->wanted.store(0);
        shared_->silentSince = Clock::now();
    }
    shared_->changed.notify_all();
}

void Speaker::close() {
    if (closed_) return;
    closed_ = true;
    if (!shared_) return;
    silence();
    std::unique_lock lock(shared_->mutex);
    shared_->quit = true;
    shared_->changed.notify_all();
    if (shared_->changed.wait_for(lock, closeWait, [this] { return shared_->done; })) {
        lock.unlock();
        worker_.join();
    } else {
        // The thread keeps its own hold on the shared state; standard
        // error goes back to the terminal for the program's last words.
        lock.unlock();
        shared_->restoreStderr();
        worker_.detach();
    }
}

} // namespace kestomar
