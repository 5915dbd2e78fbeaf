// The execution core's entry points for the driver and the machine's schedule: start-up, the
// dispatcher and the end-of-run reports. Devices use core/processor_port.h instead.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/entry_table.h"

// Builds the lookup tables from the entry table (also in interpreter-only mode), starts the
// execution core's bookkeeping afresh and initialises the interpreter for a plain 68000. The run
// is interpreter-only with interpreter_only or a count of 0. Ends the run with "error: ..." when
// memory runs out.
void exec_init(const EntryRecord* table, size_t count, bool interpreter_only);
// --verify: replay every translated block in the interpreter and report differences.
void set_verify(bool enabled);
// The interpreter profile in the end-of-run report.
void set_profile(bool enabled);

// Runs the 68000 until cycles reaches limit (or an earlier cycle a device asks for through
// processor_stop_by, core/processor_port.h).
void cpu_run(int64_t limit);

// End of run: the --verify summary, the profile (set_profile) and the [exec] line on stderr.
void print_exec_stats();
// dump_misses gave up waiting for the lock another process holds on the list: the list was left
// as it was, without this run's entry points.
constexpr int MISS_LIST_WAIT_ENDED = 1;
// Merges this run's uncovered entry points into the list file at path (a regular file, or a
// symlink to one, or none yet). Returns 0, or -1 after an "error: " line when the path is
// something else, or the list cannot be read or written; the old list is then left as it was
// (a rewrite in place grows the file to the new list's size before any old byte is overwritten,
// and cuts it back should that fail). While another process holds the list's lock it says so
// once and waits; when wait_ended is given and answers true, it stops waiting and returns
// MISS_LIST_WAIT_ENDED after a "warning: " line. After check_miss_list_target of the same path,
// the list is the one that check found: it is merged in the folder found then, wherever that
// folder is now, and never in another; where path no longer leads there (the folder moved or
// unmounted, a link at it re-pointed), the name is left as it is and -1 is returned after a line
// that names where the merged list is (or says its folder was removed, and nothing was merged, or
// that it is in a file system no path reaches now). Without such a check, path is looked up
// now.
int dump_misses(const char* path, bool (*wait_ended)() = nullptr);
// The checks of dump_misses that need no run, made before the first frame so that a target
// that will be refused is reported at once: the path must be a regular file that holds a list
// and opens for reading and writing (or a symlink to one), or a new name in a folder that takes
// new files (the file the merge writes beside the list is made there and removed again). Returns
// 0, or -1 after the "error: " line that dump_misses would print, with its reason
// ("error: cannot write FILE: its folder takes no new files", "...: Read-only file system").
// MISS_LIST_FILE_IN_THE_WAY where the list must be rewritten in place and a file this program did
// not make holds the name of its copy: that file is kept, and the line names it.
// On 0 the list's folder stays open (close-on-exec) with its name in it, for the dump_misses of
// the same path: the path is looked up here once, its symlinks followed here.
constexpr int MISS_LIST_FILE_IN_THE_WAY = -2;
int check_miss_list_target(const char* path);

// Run statistics, zero at start.
extern uint64_t native_block_count;  // translated routine calls
extern uint64_t native_instr_total;  // instructions counted by translated routines
extern uint64_t interp_instr_total;  // instructions run by the interpreter: fallback runs and ROM words
// Of interp_instr_total, the instructions that translated routines run from the ROM's own words
// through the interpreter core (run_rom_words): they are called natively but not translated.
extern uint64_t rom_words_instr_total;
