/*
 * Plays voices through OpenAL, using the source name itself as the voice id, so no voice table is
 * kept. Open brings up the device and context; SetClip attaches a buffer that BufferFor uploads on
 * first use and shares afterwards. SetListener just stores the pose, and Configure turns a voice's
 * position into an offset from it. A new pose therefore reaches a voice only at its next
 * Configure, so set the listener first.
 */
#include "engine/audio/OpenALAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace engine {

struct OpenALAudioBackend::Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool perSourceDistanceModel = false;

  ~Device() {
    // The context is released before it is destroyed, and destroyed before its device closes, as
    // OpenAL requires. The null checks let a half-finished Open clean up here too.
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }
};

namespace {

ALuint Source(AudioBackend::VoiceId voice) {
  return static_cast<ALuint>(voice);
}

ALenum FormatOf(const AudioClip& clip) {
  return clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

}  // namespace

std::unique_ptr<OpenALAudioBackend> OpenALAudioBackend::Open(std::string& error) {
  auto device = std::make_unique<Device>();
  device->device = alcOpenDevice(nullptr);
  if (!device->device) {
    error = "no audio device could be opened";
    return nullptr;
  }
  device->context = alcCreateContext(device->device, nullptr);
  if (!device->context || !alcMakeContextCurrent(device->context)) {
    error = "no audio context could be created";
    return nullptr;
  }
  device->perSourceDistanceModel = alIsExtensionPresent("AL_EXT_source_distance_model");
  if (device->perSourceDistanceModel) alEnable(AL_SOURCE_DISTANCE_MODEL);
  return std::unique_ptr<OpenALAudioBackend>(new OpenALAudioBackend(std::move(device)));
}

OpenALAudioBackend::OpenALAudioBackend(std::unique_ptr<Device> device)
    : device_(std::move(device)) {}

OpenALAudioBackend::~OpenALAudioBackend() {
  // Runs before device_ is destroyed, while the context that owns the buffers still exists.
  for (auto& [clip, entry] : buffers_) alDeleteBuffers(1, &entry.second);
}

AudioBackend::VoiceId OpenALAudioBackend::CreateVoice() {
  ALuint source = 0;
  alGenSources(1, &source);
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  return static_cast<VoiceId>(source);
}

void OpenALAudioBackend::DestroyVoice(VoiceId voice) {
  const ALuint source = Source(voice);
  alSourceStop(source);
  alDeleteSources(1, &source);
}

void OpenALAudioBackend::SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) {
  // OpenAL rejects a buffer change on a playing or paused source, so it is stopped first. A null
  // clip detaches the buffer.
  alSourceStop(Source(voice));
  alSourcei(Source(voice), AL_BUFFER, clip ? static_cast<ALint>(BufferFor(clip)) : 0);
}

unsigned OpenALAudioBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
  if (auto it = buffers_.find(clip.get()); it != buffers_.end()) return it->second.second;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  const auto& samples = clip->Samples();
  const size_t used = static_cast<size_t>(clip->FrameCount()) * clip->Channels();
  alBufferData(buffer, FormatOf(*clip), samples.data(),
               static_cast<ALsizei>(used * sizeof(int16_t)), clip->Frequency());
  buffers_.emplace(clip.get(), std::make_pair(clip, buffer));
  return buffer;
}

void OpenALAudioBackend::Configure(VoiceId voice, const VoiceSettings& s) {
  const ALuint source = Source(voice);
  alSourcef(source, AL_GAIN, s.gain);
  alSourcei(source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
  const float blend = std::clamp(s.spatialBlend, 0.0f, 1.0f);
  // Listener space: OpenAL looks down -z, our objects look down +z.
  glm::vec3 offset = glm::inverse(listenerRotation_) * (s.position - listenerPosition_);
  // Scaling by blend pulls the sound towards the head: with an unrotated listener at the origin, a
  // sound at (0, 0, 4) and blend 0.5 lands at (0, 0, -2), straight ahead at half the distance.
  // Blend 0 puts it on the listener, with no direction.
  offset = blend * glm::vec3(offset.x, offset.y, -offset.z);
  alSource3f(source, AL_POSITION, offset.x, offset.y, offset.z);
  alSourcef(source, AL_REFERENCE_DISTANCE, std::max(s.minDistance, 0.0f));
  alSourcef(source, AL_MAX_DISTANCE, std::max(s.maxDistance, s.minDistance));
  alSourcef(source, AL_ROLLOFF_FACTOR, 1.0f);
  // Without the extension the rolloff mode has no effect and sources share the context's distance
  // model.
  if (device_->perSourceDistanceModel)
    alSourcei(source, AL_DISTANCE_MODEL,
              s.rolloff == AudioRolloffMode::Linear ? AL_LINEAR_DISTANCE_CLAMPED
                                                    : AL_INVERSE_DISTANCE_CLAMPED);
}

void OpenALAudioBackend::Play(VoiceId voice) {
  ALint buffer = 0;
  alGetSourcei(Source(voice), AL_BUFFER, &buffer);
  if (buffer != 0) alSourcePlay(Source(voice));
}

void OpenALAudioBackend::Pause(VoiceId voice) {
  if (State(voice) == VoiceState::Playing) alSourcePause(Source(voice));
}

void OpenALAudioBackend::Resume(VoiceId voice) {
  // alSourcePlay would also restart a playing source or start a stopped one, so only a paused
  // voice gets through.
  if (State(voice) == VoiceState::Paused) alSourcePlay(Source(voice));
}

void OpenALAudioBackend::Stop(VoiceId voice) {
  alSourceStop(Source(voice));
}

VoiceState OpenALAudioBackend::State(VoiceId voice) const {
  // Remains the answer if the query fails. A source that has not been played yet reports
  // AL_INITIAL, which also ends up as Stopped.
  ALint state = AL_STOPPED;
  alGetSourcei(Source(voice), AL_SOURCE_STATE, &state);
  if (state == AL_PLAYING) return VoiceState::Playing;
  return state == AL_PAUSED ? VoiceState::Paused : VoiceState::Stopped;
}

void OpenALAudioBackend::SetListener(const glm::vec3& position, const glm::quat& rotation) {
  // Sources are listener-relative; the pose is applied when they are configured.
  listenerPosition_ = position;
  listenerRotation_ = rotation;
}

}  // namespace engine
