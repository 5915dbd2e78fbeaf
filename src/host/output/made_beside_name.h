// The names the program gives the files it makes beside another (an output's temporary file and
// the copy of what a file held, a hold file, a miss list's temporaries and the copy of its
// rewrite): a later run may remove such a file, merge it into a list or name it as a killed run's.
// An output is never written at such a name.
#pragma once

#include <string>

// What kind of file the program names name so ("a miss list's temporary file", ...), or null
// where name (a last name) is of none of those forms.
const char* kind_named_so(const std::string& name);
