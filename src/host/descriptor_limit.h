// The files a run may have open at once: every output is held open from the check before the
// first frame to the end of the run (host/output/hold.h), and the ROM set's files are opened
// together.
#pragma once

#include <cstddef>
#include <string>

// Raises the soft limit on open files (ulimit -n) to the hard one: a low default is no reason for
// a run with many outputs to fail.
void raise_descriptor_limit();

// Why the process ran out of descriptors (EMFILE), for the parentheses of an error line: the
// limit, and how many of them the run's held outputs take ("this process may have 40 open at
// once, ulimit -n, and the 30 output files this run holds take one each").
std::string descriptors_used_up(size_t outputs_held);
