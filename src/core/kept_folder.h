// A folder kept open by a descriptor (O_PATH) since it was found, to make every later step in it
// wherever it goes: where it is now, and whether it is gone. The miss list's folder and the
// host's output folders are kept so.
#pragma once

#include <string>

// The folder's path now (it may have been moved since it was opened): empty where the system
// cannot say, or the folder was removed.
std::string folder_path_now(int folder);

// Whether the folder was removed since it was opened (it has no name left).
bool folder_removed(int folder);
