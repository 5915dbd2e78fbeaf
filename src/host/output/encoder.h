// The video encoder: an ffmpeg child process that reads raw frames on its standard input and
// encodes them into a file. Its start, the pipe that takes the frames, the wait for its end and
// its stop; its standard error reaches the run's own through an EncoderLog (host/output/
// encoder_log.h). What file it writes and where that file goes is the recording's
// (host/output/recording.h).
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct EncoderLog;

struct Encoder {
    int fd = -1;              // write end of the encoder's standard input; -1 when closed
    pid_t pid = 0;            // the encoder; 0 when none
    size_t pipe_size = 0;     // the pipe's size where it takes a whole frame, written at once; 0: piecewise
    bool write_failed = false;
    bool stalled = false;         // a quit came while the encoder took no frames: none is sent more
    bool wait_announced = false;  // the run has said that it waits for the encoder
    EncoderLog* log = nullptr;    // the copier of the encoder's standard error
};

// The descriptor the encoder finds the file it writes on: the run makes that file (or opens the
// earlier file written in place) and hands it over, so that the encoder writes that very file
// whatever becomes of its name or folder during the run. The encoder opens it again through
// /proc/self/fd (seekable, as a container's index needs, and emptied as an output file is).
constexpr int ENCODER_OUTPUT_FD = 3;
// That file as the encoder's command line names it, and so as its lines do.
constexpr const char* ENCODER_OUTPUT_URL = "file:/proc/self/fd/3";

// The muxer the encoder picks for a file name with extension (of either case), as it picks one
// from an output name's extension: the file it is given has no name of its own, so its container
// is named on the command line. An extension the encoder's muxers do not list goes as the
// muxer's name, which the encoder refuses where it has none (as it refuses such a name).
std::string encoder_muxer(const std::string& extension);

// The encoder's argument list, writing the file on ENCODER_OUTPUT_FD in the container muxer: no
// name of the user's is on it, so none can be taken for an option or a protocol.
std::vector<std::string> record_command(const std::string& muxer);

// Why the encoder, given written (an absolute path) in the container of extension (FILE's, which
// the temporary file it writes keeps), would write anything but that one file, or
// a file no player reads, or "" when it writes just that: a frame-number pattern (%d, %03d) in a name whose extension takes
// the encoder's image-sequence writer, which writes each frame to a file of its own, numbered
// there (in any part of the path, the run's folder included); a playlist (.m3u8, .mpd, or an
// extension that names such a muxer: .hls, .dash, .hds, .smoothstreaming), whose segments are
// files of their own beside it; an RTP stream (.rtp), whose session description, without which
// no player reads the packets, the encoder prints apart from the file; a stream it sends over the
// network (.sap, .rtsp). Such a name is refused: the files would be named after the temporary
// file and not be held or checked, and one of them could be a file of the user's; what goes
// elsewhere is no recording. So is .rtp_mpegts, whose RTP packets, though they go into the file
// alone, no player reads from a file.
std::string other_files_written(const std::string& written, const std::string& extension);

// Starts the program words[0] (found through the search path) with the arguments words, its
// standard input a pipe that send_frame writes, its standard output /dev/null and output_fd as its
// ENCODER_OUTPUT_FD, and no other descriptor of this program's but its standard error, in a
// process group of its own so that a Ctrl-C at the terminal reaches only this program. However
// this program ends, the encoder sees its input end and finishes the file with the frames it was
// sent. printed_names are the names it may print (host/output/encoder_log.h); its lines name the
// file it writes as output_name. 0, or -1 when it cannot be started.
int start_encoder(Encoder* encoder, std::vector<std::string> words, std::vector<std::string> printed_names,
                  int output_fd, const std::string& output_name);

// Writes one frame of bytes, waiting while the encoder is slow to take it; after
// RECORD_WAIT_NOTICE_MS of waiting the run says once that it waits, and while_waiting is called
// through the wait. The pipe is made large enough to hold a whole frame, which is written in one
// piece once it fits, so that a run killed at any moment never leaves the encoder a frame cut
// short, which would make it give up the file (where the pipe cannot be enlarged, the frame goes
// in pieces as the pipe takes them). A quit (a stop signal) never waits on an encoder that takes
// nothing: once one has come and the encoder has taken nothing for RECORD_QUIT_WAIT_MS, the frame
// is given up and the encoder marked stalled. After a failed or given-up write nothing more is
// sent.
void send_frame(Encoder* encoder, const uint8_t* bytes, size_t n, const std::function<void()>& while_waiting);
constexpr int RECORD_WAIT_NOTICE_MS = 3000;
constexpr int RECORD_QUIT_WAIT_MS = 2000;

enum class Ending { exited, stopped };

// Closes the pipe and waits for the encoder to exit (status filled). At a normal end that is for
// as long as it takes to finish the file, saying "[exec] waiting for the video encoder to finish
// PATH; Ctrl-C stops it" once the wait has lasted RECORD_WAIT_NOTICE_MS; a stop signal during the
// wait stops it at once. A run that a quit ended gives it RECORD_FINISH_MS after the pipe closed
// (RECORD_STALLED_FINISH_MS after a stalled write), so that an encoder that never ends cannot hold
// up a quit. Its log is finished: its last lines come before the run's own about it.
Ending finish_encoder(Encoder* encoder, const char* path, int* status);
constexpr int RECORD_FINISH_MS = 10000;
constexpr int RECORD_STALLED_FINISH_MS = 2000;

// Stops the encoder at once (SIGKILL) and finishes its log: the run ends before its first frame.
void discard_encoder(Encoder* encoder);

// The one line of a recording whose encoder went wrong: "error: the video encoder FAILURE; PATH
// REST" ("stopped taking frames", "did not finish", "failed", "wrote nothing"; REST says what
// became of the file: "is incomplete", "was not written", ...).
void say_encoder_end(const char* failure, const char* path, const std::string& rest);
