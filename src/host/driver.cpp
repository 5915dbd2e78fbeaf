#include "host/driver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/exec.h"
#include "core/shown_text.h"
#include "core/source_check.h"
#include "host/descriptor_limit.h"
#include "host/display_loss.h"
#include "host/environment.h"
#include "host/input_script.h"
#include "host/options.h"
#include "host/output/folder.h"
#include "host/output/hold.h"
#include "host/output/left_by_failure.h"
#include "host/output/leftovers.h"
#include "host/output/moved_folder.h"
#include "host/output/output.h"
#include "host/output/overlap.h"
#include "host/output/png.h"
#include "host/output/table.h"
#include "host/output/target.h"
#include "host/rom_loader.h"
#include "host/standard_streams.h"
#include "host/stop_signal.h"
#include "machine/bus.h"
#include "machine/calendar.h"
#include "machine/gfx.h"
#include "machine/io.h"
#include "machine/machine.h"
#include "machine/render.h"
#include "machine/sound.h"

namespace {

// The screenshots at one name that failed since the last whole picture there: what they left
// beside it, the frame of the first that left something and of the first that left the file at
// the name incomplete.
struct FailedPicture {
    LeftByFailure left;
    int64_t frame = -1;
    int64_t incomplete_frame = -1;
};

// Lives for the whole run; the machine keeps pointers into the ROM images.
struct DriverState {
    InputState input;
    YmFrame audio_frame_buf[AUDIO_DRAIN_FRAMES];
    InputScript script;
    RomSet roms;
    bool screenshot_failed;  // ends the run with status 1
    // The frame each screenshot request wrote into its file; -1 while it wrote none.
    int64_t screenshot_written[MAX_SCREENSHOTS];
    // Per screenshot name, what failed pictures there left, until a later one is written whole.
    std::map<std::string, FailedPicture> failed_pictures;
    bool interp_only;        // no translated code: no entry point can be missed
    const DriverOptions* options;
    int64_t frames_run;
    bool own_outputs_finished;  // the outputs that are this run's alone are written
    bool own_outputs_failed;
};

DriverState driver;

void output_audio() {
    sound_catch_up();
    size_t n = audio_drain(driver.audio_frame_buf, AUDIO_DRAIN_FRAMES);
    audio_output(reinterpret_cast<const int16_t*>(driver.audio_frame_buf), n);
}

// The line of a picture written whole at its name. Where earlier pictures at that name failed, what
// they left is stale now (a copy of what the file held before, put back, would go over this picture):
// it is removed, and the line says what this picture replaced and which files went.
void say_picture_written(const char* path, int64_t frame, FailedPicture* failed) {
    std::string replaced;
    if (failed->incomplete_frame >= 0)
        replaced = ", which replaces the incomplete picture of frame " + std::to_string(failed->incomplete_frame);
    std::vector<std::string> removed = end_left_by_failure(&failed->left);
    if (!removed.empty()) {
        if (replaced.empty()) replaced = ", which replaces the picture of frame " + std::to_string(failed->frame);
        for (size_t k = 0; k < removed.size(); ++k)
            replaced += (k == 0 ? "; " : k + 1 == removed.size() ? " and " : ", ") + shown_where(removed[k]);
        replaced += removed.size() == 1 ? " is removed" : " are removed";
    }
    *failed = FailedPicture{};
    std::fprintf(stderr, "[marrowgate] frame %ld -> %s%s\n", static_cast<long>(frame), shown_name(path).c_str(),
                 replaced.c_str());
}

void take_screenshots(const DriverOptions& options, int64_t frame) {
    for (int i = 0; i < options.screenshot_count; ++i) {
        const ScreenshotRequest& shot = options.screenshots[i];
        if (shot.frame != frame) continue;
        FailedPicture& failed = driver.failed_pictures[shot.path];
        size_t noted = failed.left.files.size();
        bool incomplete = failed.left.name_incomplete;
        // The picture's last step says where it is when that is not where its name leads.
        if (png_write(shot.path, framebuffer, FRAME_WIDTH, FRAME_HEIGHT, "picture", &failed.left) != 0) {
            driver.screenshot_failed = true;
            if (failed.frame < 0 && failed.left.files.size() > noted) failed.frame = frame;
            if (!incomplete && failed.left.name_incomplete) failed.incomplete_frame = frame;
        } else {
            driver.screenshot_written[i] = frame;
            say_picture_written(shot.path, frame, &failed);
        }
    }
}

}  // namespace

static_assert(sizeof(YmFrame) == 4, "a drained frame is two 16-bit samples");

namespace {

// Every file the run writes, before anything is read: a FIFO or device would block or swallow it.
// Each is held from here to the end of the run (host/output/hold.h), and a name another run holds
// is refused before what is there is looked at. 0, or the exit status.
int hold_output_targets(const DriverOptions& options) {
    for (const RequestedOutput& output : requested_outputs(options)) {
        if (check_output_name(output.path) != 0) return 1;
        Hold kind = output.kind->writing == Writing::merged ? Hold::shared : Hold::sole;
        if (int status = hold_output(output.path, kind)) return status == OUTPUT_HELD ? 2 : 1;
        if (int status = check_target(output.kind->check, output.path))
            return status == MISS_LIST_FILE_IN_THE_WAY ? 2 : 1;
    }
    return 0;
}

// Script, ROMs, machine, execution core and outputs, in that order. Returns 0, or the exit
// status of the failure (its message printed).
int start_up(const DriverOptions& options, const GameLayout& layout, const EntryRecord* table,
             size_t count, const SourceRecordSet* sources) {
    std::string environment_warnings;
    run_environment = read_environment(&environment_warnings);
    std::fputs(environment_warnings.c_str(), stderr);
    if (options.input && read_input_script(options.input, &driver.script) != 0) return 1;
    if (int status = hold_output_targets(options)) return status;
    warn_of_leftovers(options);

    RomSet& roms = driver.roms;
    if (load_rom_set(options.rom_path, options.bios_path, options.bios, layout, &roms, output_holds_open()) != 0)
        return 1;
    std::fputs(program_rom2_warning(roms.prog, layout).c_str(), stderr);
    BusConfig bus_config{roms.prog, layout.prog_space_size, roms.sys_rom, WITH_BACKUP_RAM,
                         layout.bank_reg_addr};
    if (!bus_init(bus_config)) return 1;
    calendar_fix_time(run_environment.calendar_time);
    sysio_init(ARCADE_BOARD);
    gfx_convert(roms.sprites, layout.sprite_space_size, roms.text, roms.text_size, roms.sys_text,
                roms.zoom, layout.fix_bank_type);
    // Converted: only the tiles and the shrink table's copy are used from now on.
    for (uint8_t** converted : {&roms.sprites, &roms.text, &roms.sys_text, &roms.zoom}) {
        std::free(*converted);
        *converted = nullptr;
    }
    sound_set_trace(run_environment.audio_trace);
    sound_init(roms.sound, roms.sound_size, roms.sys_sound, roms.pcm, roms.pcm_size, roms.pcm_count);
    bool interp_only = options.interp || count == 0;
    driver.interp_only = interp_only;
    // Only routines whose source bytes the loaded ROMs hold go into the lookup.
    SourceCheck check;
    if (!interp_only) {
        LoadedRoms loaded{roms.prog, layout.prog_space_size, roms.sys_rom, roms.sys_rom_size,
                          layout.prog_pieces[0].file, layout.prog_pieces[1].file, options.bios};
        check = run_source_check(sources, loaded, table, count, run_environment.rom_check_trace);
    }
    exec_init(interp_only ? table : check.entries.data(), interp_only ? count : check.entries.size(),
              interp_only);
    set_verify(options.verify);
    set_profile(run_environment.profile);

    if (int status = output_init(layout.title, options.scale, options.fullscreen, options.headless,
                                 options.wav, options.record))
        return status == OUTPUT_HELD ? 2 : 1;
    // The audio device is open, as in any windowed run; muted, it is fed nothing.
    if (options.mute) set_mute();
    std::fprintf(stderr, "[marrowgate] %s: %zu recompiled entry points%s\n", layout.short_name, count,
                 interp_only ? ", interpreter only" : "");
    // The table's count includes the entries the ROM check left out.
    if (!interp_only)
        std::fprintf(stderr, "[marrowgate] %zu of them in use, %zu left to the interpreter because the ROM differs\n",
                     check.entries.size(), check.entries_left_out);
    return 0;
}

void end_run_on_lost_display();

// Until the --frames count, a quit or a stop signal. Each pass shows the frame the previous
// pass finished. Returns the number of frames run.
int64_t frame_loop(const DriverOptions& options) {
    if (options.frames == 0) return 0;
    // A window's library set up since may have put handlers of its own in their place.
    stop_signals_install();
    set_display_lost_action(end_run_on_lost_display);
    driver.input = InputState{};
    for (int64_t j = 0;; ++j) {
        driver.frames_run = j;
        if (!present_frame(j == 0 ? nullptr : framebuffer, &driver.input)) return j;
        if (driver.script.count) apply_input_script(driver.script, j, &driver.input);
        latch_inputs(driver.input);
        machine_run_frame();
        output_audio();
        take_screenshots(options, j);
        if (j + 1 == options.frames || stop_requested()) return j + 1;
        driver.input = InputState{};
    }
}

// A request for a frame the run never reached would otherwise leave no trace.
// Another request of the same name may have written it: the file then holds that picture.
void warn_screenshots_not_taken(const DriverOptions& options, int64_t frames_run) {
    for (int i = 0; i < options.screenshot_count; ++i) {
        const ScreenshotRequest& shot = options.screenshots[i];
        if (shot.frame >= 0 && shot.frame < frames_run) continue;
        int64_t held = -1;
        for (int k = 0; k < options.screenshot_count; ++k)
            if (std::strcmp(options.screenshots[k].path, shot.path) == 0 && driver.screenshot_written[k] > held)
                held = driver.screenshot_written[k];
        if (held >= 0)
            std::fprintf(stderr, "warning: the run never reached frame %ld; %s holds frame %ld\n",
                         static_cast<long>(shot.frame), shown_name(shot.path).c_str(), static_cast<long>(held));
        else
            std::fprintf(stderr, "warning: the run never reached frame %ld; %s was not written\n",
                         static_cast<long>(shot.frame), shown_name(shot.path).c_str());
    }
}

// Merges the misses into the shared list, waiting (until a stop signal) while another run holds
// it. 0, -1 after an error, or MISS_LIST_WAIT_ENDED.
int merge_misses(const DriverOptions& options) {
    if (!options.dump_misses) return 0;
    if (driver.interp_only)
        std::fprintf(stderr, "[exec] interpreter only: no entry points are recorded into %s\n",
                     shown_name(options.dump_misses).c_str());
    stop_signals_begin_wait();
    return dump_misses(options.dump_misses, stop_wait_ended);
}

// The screenshots written at their names whose folder was moved, removed or unmounted since,
// each said in a line (host/output/moved_folder.h). A picture's last step is at its frame, and
// says a folder that left before it; the WAV file's and the recording's are at the end, and say
// it there. Whether there was one.
bool say_pictures_moved(const DriverOptions& options) {
    bool moved = false;
    std::set<std::string> said;  // screenshots at one name are one file
    for (int i = 0; i < options.screenshot_count; ++i) {
        const ScreenshotRequest& shot = options.screenshots[i];
        if (driver.screenshot_written[i] < 0 || !said.insert(shot.path).second) continue;
        if (say_output_folder_moved(shot.path, "picture")) moved = true;
    }
    return moved;
}

// Reports and closes everything once the last frame is shown: first what is this run's alone
// (statistics, recording, WAV file, window), so that none of it waits for the lock of the miss
// list another run may hold, then the miss list. Returns the exit status.
int finish_run(const DriverOptions& options, int64_t frames_run) {
    // A display lost while the window closes comes back here, with the run's own part done.
    if (!driver.own_outputs_finished) {
        print_exec_stats();
        warn_screenshots_not_taken(options, frames_run);
        driver.own_outputs_failed = output_close_files() != 0 || driver.screenshot_failed;
        if (say_pictures_moved(options)) driver.own_outputs_failed = true;
        driver.own_outputs_finished = true;
        output_shutdown();
    }
    release_output_holds(Hold::sole);
    // The list stays held through the wait for its turn and the merge: no output of another run
    // may take its name meanwhile.
    int misses = merge_misses(options);
    release_output_holds(Hold::shared);
    gfx_free();
    sound_shutdown();
    free_input_script(&driver.script);
    if (driver.own_outputs_failed || misses < 0) return 1;
    return misses == MISS_LIST_WAIT_ENDED ? RUN_MISS_LIST_LEFT : 0;
}

// The display went away during the run (Xlib's handler, which cannot go back into the frame
// loop): the run ends here as after a closed window, without the window.
void end_run_on_lost_display() {
    std::fprintf(stderr, "warning: the display was lost; the run ends as if its window had been closed\n");
    output_display_lost();
    std::exit(finish_run(*driver.options, driver.frames_run));
}

// Shows the last frame once more (after a quit, which came while it was shown, the recording
// holds it twice), then reports and closes everything. Returns the exit status.
int end_of_run(const DriverOptions& options, int64_t frames_run) {
    driver.frames_run = frames_run;
    driver.input = InputState{};
    present_frame(framebuffer, &driver.input);
    return finish_run(options, frames_run);
}

}  // namespace

int driver_main(int argc, char** argv, const GameLayout& layout, const EntryRecord* table,
                size_t count, const SourceRecordSet* sources) {
    // Before any library can change them: a stop signal the run was started with ignored stays so.
    stop_signals_note_inherited();
    // Before any output is held or made: a stop during start-up ends the run as a quit before
    // its first frame, every output finished, instead of leaving what the start made.
    stop_signals_install();
    guard_standard_streams();
    ignore_lost_readers();
    // Each output is held open for the whole run: a low default limit must not fail one.
    raise_descriptor_limit();
    const char* program = argc > 0 ? argv[0] : "marrowgate";
    DriverOptions options;
    std::string usage_error;
    switch (parse_options(argc, argv, &options, &usage_error)) {
    case ParseResult::ok: break;
    case ParseResult::help:
        // On standard error, as after a usage error; a text that did not arrive is no success.
        std::exit(print_usage(stderr, program) == 0 ? 0 : 1);
    case ParseResult::usage_error:
        // Status 2 says the run failed, whether or not the text arrived.
        std::fprintf(stderr, "error: %s\n", usage_error.c_str());
        print_usage(stderr, program);
        return 2;
    }
    if (check_outputs_apart(options, layout) != 0) return 2;
    driver.options = &options;
    std::fill(std::begin(driver.screenshot_written), std::end(driver.screenshot_written), int64_t{-1});
    if (int status = start_up(options, layout, table, count, sources)) {
        release_all_output_holds();
        return status;
    }
    machine_power_on();
    // The one step of start-up that may wait, the input script's read, ends on a stop (as a
    // start-up that failed, before any output is held); no other waits, so a stop that came
    // during start-up is seen here, once every output is open to be finished: the run ends as
    // after a quit at frame 0.
    int64_t frames_run = stop_requested() ? 0 : frame_loop(options);
    return end_of_run(options, frames_run);
}
