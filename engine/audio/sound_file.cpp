/*
 * Reads a sound file into its frame count, rate and channels, and into 16-bit samples when asked.
 * load_sound_file() looks at the first four bytes and hands the path to the matching decoder,
 * which opens the file again. Without keep_pcm the Ogg path decodes no samples, while the WAV path
 * still loads the whole file to learn its length.
 */
#include "engine/audio/sound_file.h"
#include "engine/io/file_reads.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <fstream>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace audio_detail {
namespace {

bool load_ogg(const std::string &path, bool keep_pcm, SoundData &out, std::string &error) {
    OggVorbis_File vf;
    // vf needs ov_clear only once this call has succeeded, so the later returns clear it and this
    // one does not.
    if (ov_fopen(path.c_str(), &vf) != 0) {
        error = "not a readable Ogg Vorbis file";
        return false;
    }
    vorbis_info *info = ov_info(&vf, -1);
    // The -1 asks for the total over all chained parts; the result is negative when the file
    // cannot be seeked.
    ogg_int64_t total = ov_pcm_total(&vf, -1);
    if (!info || info->channels <= 0 || info->rate <= 0 || total < 0) {
        ov_clear(&vf);
        error = "Ogg Vorbis file without a length";
        return false;
    }
    out.frames = total;
    out.rate = int(info->rate);
    out.channels = info->channels;
    if (keep_pcm) {
        auto pcm = std::make_shared<Pcm>();
        pcm->rate = out.rate;
        pcm->channels = out.channels;
        pcm->samples.reserve(size_t(total) * size_t(out.channels));
        char buf[8192];
        for (;;) {
            int link = 0;
            long got = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &link);
            // A hole is a gap in the data that decoding can continue past. Zero is the end of the
            // file and other negatives are errors; both stop the loop and keep the samples decoded
            // so far.
            if (got == OV_HOLE) continue;
            if (got <= 0) break;
            // A chained file whose later part changes layout keeps only the part that matches.
            vorbis_info *li = ov_info(&vf, link);
            if (!li || li->channels != out.channels) break;
            // ov_read counts bytes: 4096 bytes are 2048 samples, or 1024 stereo frames.
            size_t n = size_t(got) / 2;
            size_t at = pcm->samples.size();
            pcm->samples.resize(at + n);
            std::memcpy(pcm->samples.data() + at, buf, n * 2);
        }
        out.pcm = std::move(pcm);
    }
    ov_clear(&vf);
    return true;
}

bool load_wav(const std::string &path, bool keep_pcm, SoundData &out, std::string &error) {
    SDL_AudioSpec spec;
    Uint8 *buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buf, &len)) {
        error = std::string("not a readable WAV file: ") + SDL_GetError();
        return false;
    }
    int frame_bytes = int(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (frame_bytes <= 0 || spec.freq <= 0) {
        SDL_FreeWAV(buf);
        error = "WAV file without a usable format";
        return false;
    }
    // The division drops a partial frame at the end: 1003 bytes of 16-bit stereo, 4 bytes a frame,
    // give 250 frames, and only 1000 bytes are used below.
    out.frames = int64_t(len / Uint32(frame_bytes));
    out.rate = spec.freq;
    out.channels = spec.channels;
    bool ok = true;
    if (keep_pcm) {
        auto pcm = std::make_shared<Pcm>();
        pcm->rate = out.rate;
        pcm->channels = out.channels;
        SDL_AudioCVT cvt;
        // Only the sample format changes here; channels and rate stay the same, so out.frames
        // still fits. A negative result is an error, and 0 means the data is already in the wanted
        // format.
        int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                                      spec.channels, spec.freq);
        size_t used = size_t(out.frames) * size_t(frame_bytes);
        if (built < 0) {
            ok = false;
            error = std::string("WAV format cannot be converted: ") + SDL_GetError();
        } else if (built == 0) {
            pcm->samples.resize(used / 2);
            std::memcpy(pcm->samples.data(), buf, pcm->samples.size() * 2);
        } else {
            // SDL converts in place, so the buffer must hold the largest intermediate size: 1000
            // bytes with a len_mult of 2 need 2000.
            std::vector<Uint8> work(used * size_t(cvt.len_mult));
            std::memcpy(work.data(), buf, used);
            cvt.buf = work.data();
            cvt.len = int(used);
            if (SDL_ConvertAudio(&cvt) != 0) {
                ok = false;
                error = std::string("WAV conversion failed: ") + SDL_GetError();
            } else {
                pcm->samples.resize(size_t(cvt.len_cvt) / 2);
                std::memcpy(pcm->samples.data(), work.data(), pcm->samples.size() * 2);
            }
        }
        // On a failed conversion out already has its length and format but no new samples, so
        // callers must go by the return value.
        if (ok) out.pcm = std::move(pcm);
    }
    SDL_FreeWAV(buf);
    return ok;
}

} // namespace

bool load_sound_file(const std::string &path, bool keep_pcm, SoundData &out, std::string &error) {
    file_read_note(path);
    char magic[4] = {};
    {
        // The inner scope closes this stream before a decoder opens the same path.
        std::ifstream f(path, std::ios::binary);
        if (!f) {
            error = "file not found";
            return false;
        }
        f.read(magic, 4);
        if (f.gcount() != 4) {
            error = "file too short for a sound";
            return false;
        }
    }
    if (std::memcmp(magic, "OggS", 4) == 0) return load_ogg(path, keep_pcm, out, error);
    if (std::memcmp(magic, "RIFF", 4) == 0) return load_wav(path, keep_pcm, out, error);
    error = "neither an Ogg nor a WAV file";
    return false;
}

} // namespace audio_detail
