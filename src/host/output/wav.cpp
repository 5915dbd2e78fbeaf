#include "host/output/wav.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "core/shown_text.h"
#include "core/write_all_at.h"
#include "host/output/folder.h"
#include "host/output/placement.h"

namespace {

void put16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void put32(uint8_t* p, uint32_t v) {
    put16(p, v);
    put16(p + 2, v >> 16);
}

int64_t steady_ms() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Appends n bytes to the file; false, with the reason kept, when that fails (a short write,
// a full disk, a file size limit, an I/O error).
bool write_out(WavWriter* wav, const uint8_t* data, size_t n) {
    while (n > 0) {
        ssize_t done = write(wav->fd, data, n);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) {
            wav->error = done < 0 ? errno : EIO;
            return false;
        }
        wav->on_disk += static_cast<uint64_t>(done);
        data += done;
        n -= static_cast<size_t>(done);
    }
    return true;
}

bool flush_buffer(WavWriter* wav) {
    size_t n = wav->buffered;
    wav->buffered = 0;
    return wav->error == 0 && write_out(wav, wav->buffer, n);
}

// Rewrites the header for data_bytes of samples in place. 0, or the errno of the failure.
int put_header(WavWriter* wav, uint64_t data_bytes) {
    uint8_t header[WAV_HEADER_BYTES];
    wav_header(header, static_cast<uint32_t>(data_bytes));
    return write_all_at(wav->fd, header, sizeof header, 0) ? 0 : errno;
}

// The header with the sizes of the samples taken so far, the samples themselves written out
// first, so that the file on disk is whole up to here.
void refresh_header(WavWriter* wav) {
    wav->header_due_ms = steady_ms() + WAV_HEADER_INTERVAL_MS;
    wav->header_due_bytes = wav->bytes + WAV_HEADER_INTERVAL_BYTES;
    if (!flush_buffer(wav)) return;
    if (int error = put_header(wav, wav->bytes)) wav->error = error;
}

// The line of a file whose writing failed: it holds the sound up to the failure, and plays it.
void say_incomplete(const std::string& shown, int error, double seconds) {
    std::fprintf(stderr, "error: cannot write %s: %s; it is incomplete, holding the first %.1f seconds of sound\n",
                 shown.c_str(), std::strerror(error), seconds);
}

// The file written at the name (or in place) is no longer at it: a copy of what it holds goes
// beside the name, and takes the name where no file is there now (host/output/placement.h). -1
// after the "error: " line, or 0 when the copy took the name.
int keep_sound_of_lost_name(WavWriter* wav, const std::string& shown, double seconds) {
    KeptCopy kept = keep_lost_name(wav->fd, wav->target);
    close(wav->fd);
    wav->fd = -1;
    if (kept.copy.empty()) {
        say_not_kept(wav->path, "sound", kept.error);
        return -1;
    }
    if (kept.renamed == Renamed::done && wav->error)
        say_incomplete(shown, wav->error, seconds);
    if (kept.renamed == Renamed::done) return wav->error || wav->full ? -1 : 0;
    errno = kept.error;
    say_left_in(wav->path, renamed_reason(kept.renamed == Renamed::earlier_kept ? Renamed::taken : kept.renamed),
                "sound", kept.copy);
    return -1;
}

// The whole sound, written beside an earlier file that a rename would not replace whole, is
// copied over that file's content, the part past its old end first (host/output/opening.h); only
// then does the temporary file go, so that a run killed during the copy leaves the whole sound
// there. -1 after the "error: " line, or 0.
int copy_into_earlier(WavWriter* wav, const std::string& shown) {
    if (wav->error) {
        folder_unlink(wav->part);
        std::fprintf(stderr, "error: cannot write %s: %s; it was left as it was\n", shown.c_str(),
                     std::strerror(wav->error));
        return -1;
    }
    struct stat st;
    if (folder_lstat(wav->target, &st) != 0 && errno == ENOENT) {
        // The earlier file was removed during the run: the sound takes the free name.
        Renamed renamed = rename_into_place(wav->part, wav->target, true);
        if (renamed == Renamed::done) return wav->full ? -1 : 0;
        say_left_in(wav->path, renamed_reason(renamed), "sound", wav->part);
        return -1;
    }
    bool intact = true;
    Renamed copied = copy_into_place(wav->part, wav->target, &intact);
    if (copied == Renamed::done) return wav->full ? -1 : 0;
    std::string why = renamed_reason(copied);
    if (!intact) why += ", and it is incomplete";
    say_left_in(wav->path, why, "sound", wav->part);
    return -1;
}

}  // namespace

void wav_header(uint8_t out[WAV_HEADER_BYTES], uint32_t data_bytes) {
    std::memcpy(out, "RIFF", 4);
    put32(out + 4, data_bytes + 36);
    std::memcpy(out + 8, "WAVE", 4);
    std::memcpy(out + 12, "fmt ", 4);
    put32(out + 16, 16);
    put16(out + 20, 1);  // PCM
    put16(out + 22, 2);  // channels
    put32(out + 24, AUDIO_FRAMES_PER_SECOND);
    put32(out + 28, AUDIO_FRAMES_PER_SECOND * 4);
    put16(out + 32, 4);  // bytes per frame
    put16(out + 34, 16);
    std::memcpy(out + 36, "data", 4);
    put32(out + 40, data_bytes);
}

int wav_open(WavWriter* wav, const char* path) {
    *wav = WavWriter{};
    wav->fd = -1;
    wav->path = path;
    wav->limit = WAV_MAX_DATA_BYTES / 4 * 4;
    wav->header_due_ms = steady_ms() + WAV_HEADER_INTERVAL_MS;
    wav->header_due_bytes = WAV_HEADER_INTERVAL_BYTES;
    // Where an earlier file is, the sound is written beside it and renamed into place at the
    // end (or copied over it, where a rename would not replace it whole), so that the file stays
    // as it was until then and after a failure; with none to keep, at the name itself, which it
    // takes with its header already in.
    OutputFile file;
    wav->fd = open_output_file(path, &file, "", WhenNew::moved_to_name, InPlace::copied);
    if (wav->fd < 0) {
        if (errno == ENOENT)
            std::fprintf(stderr, "error: cannot write %s\n", shown_name(path).c_str());
        else
            std::fprintf(stderr, "error: cannot write %s: %s\n", shown_name(path).c_str(),
                         errno == EINVAL ? "it is not a regular file" : std::strerror(errno));
        return -1;
    }
    wav->target = file.target;
    uint8_t header[WAV_HEADER_BYTES];
    wav_header(header, 0);
    // Only where the sound goes into the file at the name itself is an earlier content emptied.
    bool into_target = file.part.empty();
    bool emptied = !into_target || ftruncate(wav->fd, 0) == 0;
    if (!emptied) wav->error = errno;
    if (!emptied || !write_out(wav, header, sizeof header)) {
        // Not even the header: no file is left behind to look like a recording of silence.
        if (into_target) {
            int ignored = ftruncate(wav->fd, 0);
            (void)ignored;
        }
        close(wav->fd);
        wav->fd = -1;
        if (!into_target) folder_unlink(file.part);
        std::fprintf(stderr, "error: cannot write %s: %s\n", shown_name(path).c_str(),
                     std::strerror(wav->error));
        return -1;
    }
    // A file that another took the name of meanwhile is written beside it, and said so at the end.
    if (file.placement == Placement::at_name && !file.part.empty()) put_at_name(&file);
    wav->placement = file.placement;
    wav->part = file.part;
    return 0;
}

void wav_append(WavWriter* wav, const int16_t* samples, size_t frames) {
    if (wav->fd < 0 || wav->error || wav->full || frames == 0) return;
    uint64_t room = (wav->limit - wav->bytes) / 4;
    if (frames > room) {
        frames = static_cast<size_t>(room);
        wav->full = true;
        std::fprintf(stderr,
                     "error: %s has reached the WAV size limit of 4 GiB (5 hours 22 minutes of "
                     "sound); the rest of the sound is not written\n",
                     shown_name(wav->path).c_str());
    }
    size_t done = 0;
    while (done < frames) {
        if (wav->buffered + 4 > sizeof wav->buffer && !flush_buffer(wav)) return;
        size_t n = frames - done;
        size_t space = (sizeof wav->buffer - wav->buffered) / 4;
        if (n > space) n = space;
        uint8_t* out = wav->buffer + wav->buffered;
        for (size_t i = 0; i < 2 * n; ++i)
            put16(out + 2 * i, static_cast<uint16_t>(samples[2 * done + i]));
        wav->buffered += 4 * n;
        wav->bytes += 4 * n;
        done += n;
    }
    if (wav->bytes >= wav->header_due_bytes || steady_ms() >= wav->header_due_ms)
        refresh_header(wav);
}

int wav_close(WavWriter* wav) {
    if (wav->fd < 0) return 0;
    flush_buffer(wav);
    // After a failure the header counts the whole frames that reached the file, and a frame cut
    // short at its end is dropped: the file plays what it holds.
    uint64_t kept = wav->bytes;
    if (wav->error) kept = (wav->on_disk - WAV_HEADER_BYTES) / 4 * 4;
    int header_error = put_header(wav, kept);
    if (header_error && !wav->error) wav->error = header_error;
    struct stat st;
    if (wav->error && fstat(wav->fd, &st) == 0 && uint64_t(st.st_size) > WAV_HEADER_BYTES + kept) {
        int ignored = ftruncate(wav->fd, static_cast<off_t>(WAV_HEADER_BYTES + kept));
        (void)ignored;  // the header counts only the whole frames either way
    }
    std::string shown = shown_name(wav->path);
    const double seconds = double(kept) / (AUDIO_FRAMES_PER_SECOND * 4.0);
    // Written at its name or in place, the sound is lost with the file should another file have
    // taken the name during the run: it is copied beside the name instead.
    bool into_target = wav->placement == Placement::at_name || wav->placement == Placement::in_place;
    if (into_target && !name_holds(wav->fd, wav->target)) return keep_sound_of_lost_name(wav, shown, seconds);
    if (close(wav->fd) != 0 && !wav->error) wav->error = errno;
    wav->fd = -1;
    if (into_target) {
        if (!wav->error) return wav->full ? -1 : 0;
        say_incomplete(shown, wav->error, seconds);
        return -1;
    }
    if (wav->placement == Placement::copied_in) return copy_into_earlier(wav, shown);
    // A failed file takes the name only where there was none; a whole one (also one cut at the
    // size limit, whose error line has been printed) replaces an earlier file.
    Renamed renamed = rename_into_place(wav->part, wav->target, !wav->error);
    if (renamed == Renamed::held || renamed == Renamed::taken || (renamed == Renamed::failed && !wav->error)) {
        // The sound is not thrown away for a last step that failed, nor for a file it must not replace.
        say_left_in(wav->path, renamed_reason(renamed), "sound", wav->part);
        return -1;
    }
    if (renamed != Renamed::done) folder_unlink(wav->part);
    if (wav->error) {
        if (renamed == Renamed::done)
            say_incomplete(shown, wav->error, seconds);
        else
            std::fprintf(stderr, "error: cannot write %s: %s; it was left as it was\n", shown.c_str(),
                         std::strerror(wav->error));
        return -1;
    }
    return wav->full ? -1 : 0;
}
