#include "platform/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/audio/AudioClip.h"

namespace engine {

namespace {
int MixerVolume(float volume) { return int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// While SDL looks for a sound device, the libraries under it (ALSA, for one) print their own
// failures straight to the process's stderr, eight lines on a machine without sound. The line
// that matters is ours, with SDL's reason: theirs go nowhere for that moment.
class LibraryChatterMuted {
 public:
  LibraryChatterMuted() : saved_(::dup(STDERR_FILENO)) {
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    std::fflush(stderr);
    if (saved_ >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) ::close(nowhere);
  }
  ~LibraryChatterMuted() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  LibraryChatterMuted(const LibraryChatterMuted&) = delete;
  LibraryChatterMuted& operator=(const LibraryChatterMuted&) = delete;

 private:
  int saved_;
};

// A failed open leaves SDL's audio subsystem as it is: quitting it waits for the sound
// library's device watcher, a tenth of a second that the start would pay. SDL_Quit at exit
// ends it once the window is gone.
bool OpenDevice(const AudioSettings& s) {
  const LibraryChatterMuted muted;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  return Mix_OpenAudio(s.sampleRate, AUDIO_S16SYS, 2, s.bufferFrames) == 0;
}
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(const AudioSettings& settings) {
  if (!OpenDevice(settings)) {
    std::fprintf(stderr, "audio: no sound device (%s); the game runs silent\n", SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
  const char* driver = SDL_GetCurrentAudioDriver();
  backend->driver_ = driver ? driver : "";
  backend->channels_ = Mix_AllocateChannels(settings.channels);
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (Sound& s : sounds_) {
    if (s.chunk) Mix_FreeChunk(s.chunk);
    if (s.music) Mix_FreeMusic(s.music);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioBackend::Prepare(std::string_view name, std::string_view wavBytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(wavBytes.data(), int(wavBytes.size()));
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) {
    std::fprintf(stderr, "audio: cannot decode sound '%.*s': %s\n", int(name.size()), name.data(), Mix_GetError());
    return AudioClip::kSilent;
  }
  sounds_.push_back(Sound{std::string(name), std::string(wavBytes), {}, chunk});
  return int(sounds_.size() - 1);
}

int MixerAudioBackend::PrepareStream(std::string_view name, const std::filesystem::path& file) {
  sounds_.push_back(Sound{std::string(name), {}, file});
  return int(sounds_.size() - 1);
}

Mix_Chunk* MixerAudioBackend::ChunkOf(int clipId) {
  Sound& s = sounds_.at(clipId);
  // Decoded whole the first time it plays on a channel; tried once, so a failure is said once.
  if (!s.chunk && !s.stream.empty() && !s.chunkTried) {
    s.chunkTried = true;
    s.chunk = Mix_LoadWAV(s.stream.c_str());
    if (!s.chunk) std::fprintf(stderr, "audio: cannot play '%s' as an effect: %s\n", s.name.c_str(), Mix_GetError());
  }
  return s.chunk;
}

int MixerAudioBackend::Start(const AudioClip& clip, const VoiceSettings& voice) {
  if (clip.silent()) return -1;
  Mix_Chunk* chunk = ChunkOf(clip.backendId());
  if (!chunk) return -1;
  const int channel = Mix_PlayChannel(-1, chunk, voice.loop ? -1 : 0);
  if (channel >= 0) Mix_Volume(channel, MixerVolume(voice.volume));
  return channel;
}

void MixerAudioBackend::Stop(int channel) { Mix_HaltChannel(channel); }
void MixerAudioBackend::Pause(int channel) { Mix_Pause(channel); }
void MixerAudioBackend::Resume(int channel) { Mix_Resume(channel); }
void MixerAudioBackend::SetVolume(int channel, float volume) { Mix_Volume(channel, MixerVolume(volume)); }

ChannelState MixerAudioBackend::State(int channel) const {
  if (channel < 0 || channel >= channels_ || !Mix_Playing(channel)) return ChannelState::Free;
  return Mix_Paused(channel) ? ChannelState::Paused : ChannelState::Playing;
}

Mix_Music* MixerAudioBackend::MusicOf(int clipId) {
  Sound& s = sounds_.at(clipId);
  if (!s.music) {
    if (!s.stream.empty()) {
      s.music = Mix_LoadMUS(s.stream.c_str());
    } else {
      SDL_RWops* rw = SDL_RWFromConstMem(s.bytes.data(), int(s.bytes.size()));
      s.music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    }
    if (!s.music) std::fprintf(stderr, "audio: cannot play '%s' as music: %s\n", s.name.c_str(), Mix_GetError());
  }
  return s.music;
}

void MixerAudioBackend::PlayMusic(const AudioClip& clip, bool loop, float volume) {
  Mix_HaltMusic();
  if (clip.silent()) return;
  Mix_Music* music = MusicOf(clip.backendId());
  if (!music) return;
  Mix_VolumeMusic(MixerVolume(volume));
  Mix_PlayMusic(music, loop ? -1 : 1);
}

void MixerAudioBackend::StopMusic() { Mix_HaltMusic(); }
void MixerAudioBackend::PauseMusic() { Mix_PauseMusic(); }
void MixerAudioBackend::ResumeMusic() { Mix_ResumeMusic(); }
void MixerAudioBackend::SetMusicVolume(float volume) { Mix_VolumeMusic(MixerVolume(volume)); }

// Mix_PlayingMusic stays 1 while the music is paused.
ChannelState MixerAudioBackend::MusicState() const {
  if (!Mix_PlayingMusic()) return ChannelState::Free;
  return Mix_PausedMusic() ? ChannelState::Paused : ChannelState::Playing;
}

}  // namespace engine
