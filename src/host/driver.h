// The driver: start-up, the frame loop and the end of the run.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/entry_table.h"
#include "core/source_records.h"
#include "host/game_layout.h"

constexpr size_t AUDIO_DRAIN_FRAMES = 4096;
// The exit status of a run whose own outputs were all written but whose miss list was left as it
// was: the wait for its lock, held by another run, was ended by a stop signal.
constexpr int RUN_MISS_LIST_LEFT = 3;

// Runs the program with the command line. Returns the exit status: 0, 1 on an error, 2 on a
// usage error, RUN_MISS_LIST_LEFT when that was all that went wrong; --help ends the process
// with status 0. With `sources`, the routines whose source bytes the loaded ROM set does not
// hold are left to the interpreter.
int driver_main(int argc, char** argv, const GameLayout& layout, const EntryRecord* table,
                size_t count, const SourceRecordSet* sources = nullptr);
