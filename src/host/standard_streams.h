// Start-up care of the descriptors and signals that the run's file writing relies on.
#pragma once

// Opens /dev/null on any of descriptors 0, 1 and 2 that is closed, so that no file the run
// opens takes the place of a standard stream (its messages would be written into a WAV file),
// and ignores SIGXFSZ, so that a file size limit fails the write (reported like a full disk)
// instead of killing the program with its files half written.
void guard_standard_streams();
// Whether descriptor fd was one of the standard streams found closed at start, on which
// guard_standard_streams put /dev/null: what is written to it reaches no one.
bool closed_at_start(int fd);
// Ignores SIGPIPE from here on, for the whole run, the usage text included: a reader of standard
// output or error that goes away (`| head -1`, a `| tee` ended by the Ctrl-C that stops the run)
// only makes the messages fail, and the run goes on to write every output and to end with the
// status it would have had.
void ignore_lost_readers();
