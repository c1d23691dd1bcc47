/*
 * Encodes mono float samples into a complete Ogg Vorbis stream in memory. The Encoder's
 * constructor sets up the library state, Encode writes the headers and feeds the samples in
 * chunks, and Drain moves finished packets into pages after each chunk. An Encoder serves for one
 * encoding, because Encode ends the stream and moves the output out.
 */
#include "OggVorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

#include "Recipe.h"

namespace synth {

namespace {
constexpr int kSerial = 1;
constexpr int kChunkFrames = 4096;

void Append(std::string& out, const ogg_page& page) {
  out.append(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
  out.append(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
}

// libvorbis's encoder in the order its documentation gives, owned for the length of one encoding.
class Encoder {
 public:
  Encoder(int sampleRate, float quality) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, 1, sampleRate, quality) != 0) {
      // A constructor that throws gets no destructor call, so the one structure initialised so far
      // is cleared here.
      vorbis_info_clear(&info_);
      throw RecipeError("the Vorbis encoder refuses " + std::to_string(sampleRate) + " Hz at quality " +
                        std::to_string(quality));
    }
    vorbis_comment_init(&comment_);
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, kSerial);
  }
  // Undoes the setup in reverse: the block refers to the dsp state, and that to the info.
  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  std::string Encode(const std::vector<float>& samples) {
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &identification);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    // The headers end their own page, so audio starts on a fresh one as players expect.
    for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) Append(out_, page);

    for (size_t at = 0; at < samples.size(); at += kChunkFrames) {
      // The last chunk may be shorter: 10000 samples go in as 4096, 4096 and 1808.
      const int frames = int(std::min<size_t>(kChunkFrames, samples.size() - at));
      float* channel = vorbis_analysis_buffer(&dsp_, frames)[0];
      for (int i = 0; i < frames; ++i) channel[i] = std::clamp(samples[at + size_t(i)], -1.0f, 1.0f);
      vorbis_analysis_wrote(&dsp_, frames);
      Drain();
    }
    vorbis_analysis_wrote(&dsp_, 0);  // the end of the stream
    Drain();
    return std::move(out_);
  }

 private:
  // Takes each ready block through analysis and bitrate management to packets, then pages. The
  // encoder looks ahead, so a call may yield nothing until more samples arrive. A part-filled page
  // is flushed only once the packet marked as last is in.
  void Drain() {
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      // No packet is asked for here, because the bitrate manager hands the packets out below.
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&dsp_, &packet) == 1;) {
        ogg_stream_packetin(&stream_, &packet);
        for (ogg_page page; ogg_stream_pageout(&stream_, &page) != 0;) Append(out_, page);
      }
    }
    // The last packets may not fill a page.
    if (ogg_stream_eos(&stream_))
      for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) Append(out_, page);
  }

  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
  std::string out_;
};
}  // namespace

// Throws RecipeError if libvorbis refuses the sample rate or quality.
std::string EncodeOggVorbis(const std::vector<float>& samples, int sampleRate, float quality) {
  Encoder encoder(sampleRate, quality);
  return encoder.Encode(samples);
}

}  // namespace synth
