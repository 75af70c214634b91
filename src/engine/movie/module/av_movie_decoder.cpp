// The movie module library: movie files through libavformat, libavcodec and libswscale. The engine loads it
// with dlopen when a movie first plays and reaches it only through `zubotaleOpenMovie`.

#include "engine/movie/movie_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

/// Bytes the demuxer asks for at a time.
constexpr int readChunk = 32 * 1024;
// Twelve bytes of RIFF and WAVE tags, 24 of the format chunk and 8 of the data chunk's head;
// wavFile reserves its buffer by it.
constexpr int wavHeaderBytes = 44;

/// The file's bytes, read by the demuxer through callbacks instead of from a path: the content folder may
/// be a packed archive.
struct MemoryFile {
    std::string bytes;
    // Stays within 0 and the size of `bytes`, since both callbacks keep it there.
    int64_t position = 0;

    // The demuxer's read callback: copies at most `size` bytes and moves on. The end must be
    // reported as AVERROR_EOF, because a return of 0 is not an end of file to libavformat.
    static int read(void* opaque, uint8_t* buffer, int size) {
        auto* f = static_cast<MemoryFile*>(opaque);
        int64_t left = int64_t(f->bytes.size()) - f->position;
        if (left <= 0) return AVERROR_EOF;
        int n = int(std::min<int64_t>(left, size));
        std::memcpy(buffer, f->bytes.data() + f->position, size_t(n));
        f->position += n;
        return n;
    }

    static int64_t seek(void* opaque, int64_t offset, int whence) {
        auto* f = static_cast<MemoryFile*>(opaque);
        const auto size = int64_t(f->bytes.size());
        // AVSEEK_FORCE is only a hint that may be mixed into `whence`; it is masked out so that
        // the cases match.
        switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE:
            // A question about the size, not a seek: the position must not move.
            return size;
        case SEEK_SET:
            f->position = offset;
            break;
        case SEEK_CUR:
            f->position += offset;
            break;
        case SEEK_END:
            f->position = size + offset;
            break;
        default:
            return -1;
        }
        // A target outside the file lands on its nearest end, so the next read gets valid bytes or
        // the end of file.
        f->position = std::clamp<int64_t>(f->position, 0, size);
        return f->position;
    }
};

struct FormatCloser {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct IoCloser {
    // avio_context_free leaves the buffer alone, so it is freed first. It is taken from the
    // context because libavformat may have replaced the one given at the start.
    void operator()(AVIOContext* io) const {
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};
struct CodecCloser {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameCloser {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketCloser {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScalerCloser {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};

std::string describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

/// One pass over the file: a demuxer with the decoder of one stream.
class StreamReader {
public:
    // Call it once on a fresh reader, which must then stay where it is: the I/O context keeps the
    // address of `file_`. False with `error` untouched means that the file lacks a usable stream
    // of this kind, so pass `error` in empty to tell that from a failure.
    bool open(const std::string& bytes, AVMediaType kind, std::string& error) {
        file_.bytes = bytes;
        // It must come from av_malloc, since libavformat may free or reallocate it. Until the I/O
        // context exists it has no owner, hence the av_free below.
        auto* buffer = static_cast<unsigned char*>(av_malloc(readChunk));
        if (!buffer) return error = "out of memory", false;
        io_.reset(
            avio_alloc_context(buffer, readChunk, 0, &file_, &MemoryFile::read, nullptr, &MemoryFile::seek));
        if (!io_) {
            av_free(buffer);
            return error = "out of memory", false;
        }
        AVFormatContext* format = avformat_alloc_context();
        if (!format) return error = "out of memory", false;
        format->pb = io_.get();
        // Tells libavformat that the I/O context is ours, so closing the format leaves it to
        // `io_`.
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        if (int code = avformat_open_input(&format, nullptr, nullptr, nullptr); code < 0)
            return error = "not a movie: " + describe(code), false; // the context is freed on failure
        // Owned only from here: a failed avformat_open_input has already freed the context, and an
        // earlier owner would free it twice.
        format_.reset(format);
        if (int code = avformat_find_stream_info(format, nullptr); code < 0)
            return error = "unreadable movie: " + describe(code), false;
        const AVCodec* codec = nullptr;
        stream_ = av_find_best_stream(format, kind, -1, -1, &codec, 0);
        if (stream_ < 0 || !codec) return false; // no such stream: not an error for the sound
        codec_.reset(avcodec_alloc_context3(codec));
        if (!codec_ || avcodec_parameters_to_context(codec_.get(), format->streams[stream_]->codecpar) < 0 ||
            avcodec_open2(codec_.get(), codec, nullptr) < 0)
            return error = "cannot decode the movie's " + std::string(av_get_media_type_string(kind)), false;
        frame_.reset(av_frame_alloc());
        packet_.reset(av_packet_alloc());
        return frame_ && packet_ ? true : (error = "out of memory", false);
    }

    // These three are valid only after open has succeeded.
    const AVCodecContext& codec() const { return *codec_; }
    const AVFormatContext& format() const { return *format_; }
    const AVStream& stream() const { return *format_->streams[stream_]; }

    /// The next decoded frame of the stream, or null at its end.
    AVFrame* next() {
        // Takes frames out before putting packets in, as one packet may yield no frame or several.
        // A packet is sent only when the decoder has asked for more with EAGAIN. The returned
        // frame belongs to the reader and is overwritten by the next call.
        for (;;) {
            int got = avcodec_receive_frame(codec_.get(), frame_.get());
            if (got == 0) return frame_.get();
            // Once drained there is nothing more to feed, and a decoding error also ends the
            // stream.
            if (got != AVERROR(EAGAIN) || drained_) return nullptr;
            if (av_read_frame(format_.get(), packet_.get()) < 0) {
                // Decoders hold back frames, for example to reorder them; the null packet makes
                // them give up the rest, which the next rounds of the loop collect.
                avcodec_send_packet(codec_.get(), nullptr); // end of file: let the decoder flush
                drained_ = true;
                continue;
            }
            if (packet_->stream_index == stream_) avcodec_send_packet(codec_.get(), packet_.get());
            // Packets of other streams are released too, or their data would leak at the next
            // read.
            av_packet_unref(packet_.get());
        }
    }

private:
    // The order matters, as members are destroyed from the last to the first: the decoder and
    // demuxer go before the I/O context, and that goes before the bytes it reads.
    MemoryFile file_;
    std::unique_ptr<AVIOContext, IoCloser> io_;
    std::unique_ptr<AVFormatContext, FormatCloser> format_;
    std::unique_ptr<AVCodecContext, CodecCloser> codec_;
    std::unique_ptr<AVFrame, FrameCloser> frame_;
    std::unique_ptr<AVPacket, PacketCloser> packet_;
    int stream_ = -1;
    bool drained_ = false;
};

/// One sample of a decoded sound frame as 16 bits, whatever its format.
int16_t sampleAt(const AVFrame& f, AVSampleFormat format, int channel, int index, int channels) {
    // Clamped first, because decoded floats can pass 1.0 and would overflow 16 bits: 1.2 becomes
    // 32767, and -0.5 becomes -16383.
    auto toShort = [](float v) { return int16_t(std::clamp(v, -1.0f, 1.0f) * 32767.0f); };
    switch (format) {
    // Planar formats (the P at the end) keep a plane for each channel. The others interleave them
    // in plane 0: in stereo, index 3 of channel 1 is element 3 * 2 + 1 = 7.
    case AV_SAMPLE_FMT_FLTP:
        return toShort(reinterpret_cast<const float*>(f.data[channel])[index]);
    case AV_SAMPLE_FMT_FLT:
        return toShort(reinterpret_cast<const float*>(f.data[0])[index * channels + channel]);
    case AV_SAMPLE_FMT_S16P:
        return reinterpret_cast<const int16_t*>(f.data[channel])[index];
    case AV_SAMPLE_FMT_S16:
        return reinterpret_cast<const int16_t*>(f.data[0])[index * channels + channel];
    case AV_SAMPLE_FMT_S32P:
        // Keeps the upper 16 of the 32 bits.
        return int16_t(reinterpret_cast<const int32_t*>(f.data[channel])[index] >> 16);
    case AV_SAMPLE_FMT_S32:
        return int16_t(reinterpret_cast<const int32_t*>(f.data[0])[index * channels + channel] >> 16);
    default:
        return 0;
    }
}

// Lowest byte first whatever the machine's own order: 0x1234 in 2 bytes is written as 34 12.
void putLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xff));
}

// `samples` holds the channels interleaved, left before right in stereo, which is the order WAV
// data takes.
std::string wavFile(const std::vector<int16_t>& samples, int channels, int rate) {
    std::string out;
    const auto dataBytes = uint32_t(samples.size() * sizeof(int16_t));
    out.reserve(wavHeaderBytes + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 header bytes, plus the
    // data.
    putLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLittleEndian(out, 16, 4); // the format chunk's size
    putLittleEndian(out, 1, 2);  // integer PCM
    putLittleEndian(out, uint32_t(channels), 2);
    putLittleEndian(out, uint32_t(rate), 4);
    // Bytes per second, then bytes per sample of all channels, then bits per sample: stereo at
    // 48000 gives 192000, 4 and 16.
    putLittleEndian(out, uint32_t(rate * channels * 2), 4);
    putLittleEndian(out, uint32_t(channels * 2), 2);
    putLittleEndian(out, 16, 2);
    out += "data";
    putLittleEndian(out, dataBytes, 4);
    for (int16_t s : samples)
        putLittleEndian(out, uint16_t(s), 2);
    return out;
}

// Serves pictures one at a time from a reader that stays open, and the sound in one go from a
// second reader over the same bytes, so neither pass moves the other's position.
class AvMovieDecoder : public MovieDecoder {
public:
    bool open(std::string bytes, std::string& error) {
        bytes_ = std::move(bytes);
        // An empty error means the reader found no video stream, which is a failure here though
        // not for the sound.
        if (!video_.open(bytes_, AVMEDIA_TYPE_VIDEO, error))
            return error.empty() ? (error = "the movie has no pictures", false) : false;
        const AVCodecContext& c = video_.codec();
        if (c.width <= 0 || c.height <= 0) return error = "the movie has no picture size", false;
        // Source and target sizes are equal, so this only converts the pixel format.
        scaler_.reset(sws_getContext(c.width, c.height, c.pix_fmt, c.width, c.height, AV_PIX_FMT_RGBA,
                                     SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler_) return error = "cannot convert the movie's pictures", false;
        return true;
    }

    int width() const override { return video_.codec().width; }
    int height() const override { return video_.codec().height; }

    double duration() const override {
        int64_t d = video_.format().duration;
        // The container counts in units of 1 / AV_TIME_BASE, so 5500000 is 5.5 s. An unknown
        // duration is a negative marker and gives 0.
        return d > 0 ? double(d) / AV_TIME_BASE : 0;
    }

    bool nextFrame(MovieFrame& out) override {
        AVFrame* f = video_.next();
        if (!f) return false;
        out.width = f->width;
        out.height = f->height;
        out.pixels.resize(size_t(f->width) * size_t(f->height));
        // Written from the last row up, so that row 0 ends at the bottom.
        auto* lastRow =
            reinterpret_cast<uint8_t*>(out.pixels.data() + size_t(f->height - 1) * size_t(f->width));
        uint8_t* planes[4] = {lastRow, nullptr, nullptr, nullptr};
        // The negative stride makes sws_scale step backwards through memory. At 640x480 the top
        // row is written at pixel 479 * 640 = 306560, and each following row starts 2560 bytes
        // earlier.
        int strides[4] = {-f->width * 4, 0, 0, 0};
        sws_scale(scaler_.get(), f->data, f->linesize, 0, f->height, planes, strides);
        int64_t pts = f->best_effort_timestamp;
        const AVRational base = video_.stream().time_base;
        // Timestamps count in the stream's time base: 180000 at 1/90000 is 2 s. A picture without
        // one is due one frame after the picture before it.
        out.seconds = pts == AV_NOPTS_VALUE ? lastSeconds_ + frameSeconds() : double(pts) * av_q2d(base);
        lastSeconds_ = out.seconds;
        return true;
    }

    std::string soundAsWav() override {
        StreamReader sound;
        std::string error;
        // Any failure counts as having no sound, so the pictures still play.
        if (!sound.open(bytes_, AVMEDIA_TYPE_AUDIO, error)) return {};
        const AVCodecContext& c = sound.codec();
        // At most stereo: further channels are dropped, not mixed in.
        const int channels = std::clamp(c.ch_layout.nb_channels, 1, 2);
        std::vector<int16_t> samples;
        while (AVFrame* f = sound.next()) {
            auto format = AVSampleFormat(f->format);
            // The frame's own channel count sets the interleaving step. Where it has fewer
            // channels than the output, its last one is repeated: a mono frame fills both sides of
            // stereo.
            const int have = std::max(1, f->ch_layout.nb_channels);
            for (int i = 0; i < f->nb_samples; ++i)
                for (int ch = 0; ch < channels; ++ch)
                    samples.push_back(sampleAt(*f, format, std::min(ch, have - 1), i, have));
        }
        return samples.empty() ? std::string() : wavFile(samples, channels, c.sample_rate);
    }

private:
    double frameSeconds() const {
        const AVRational rate = video_.stream().avg_frame_rate;
        // The rate is turned over to get a length: 25/1 gives 0.04 s. An unknown rate is taken as
        // 30 a second.
        return rate.num > 0 ? av_q2d(av_inv_q(rate)) : 1.0 / 30;
    }

    // Kept after opening because soundAsWav reads the file again from its start.
    std::string bytes_;
    StreamReader video_;
    std::unique_ptr<SwsContext, ScalerCloser> scaler_;
    double lastSeconds_ = 0;
};

} // namespace
} // namespace engine

// The C name, visible outside the library, is what dlsym looks up, so name and signature must
// match `movieModuleEntry` and `OpenMovieFunction`. The decoder's code, its destructor included,
// lives in this library, which must stay loaded until the decoder is gone.
extern "C" __attribute__((visibility("default"))) std::unique_ptr<engine::MovieDecoder>
zubotaleOpenMovie(std::string bytes, std::string& error) {
    auto decoder = std::make_unique<engine::AvMovieDecoder>();
    if (!decoder->open(std::move(bytes), error)) return nullptr;
    return decoder;
}
