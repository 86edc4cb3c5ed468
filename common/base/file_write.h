// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the programs write a file (--export, "Zapisz rysunek…"): the
// bytes go to a new temporary file in the target's folder, which is flushed
// to the disk and then renamed over the target. A reader, a crash or a full
// disk sees the old file or the whole new one, never a part: on any failure
// the temporary file is removed and the target is as it was.
//
//  - The temporary file is ".<name>.<6 characters>" beside the target (the
//    name cut to 200 bytes, so that a long name still leaves room); it is
//    created anew (never an existing file), with the permissions a new file
//    gets (0666 less the umask).
//  - An existing target keeps its permissions (and, where the writer may
//    set them, its owner and group); one the writer may not write is
//    refused (EACCES), as writing into it would be. A symbolic link stays a
//    link: the file it leads to is replaced (or written, when it does not
//    exist yet).
//  - A target that exists and is not a regular file (a device such as
//    /dev/null or /dev/full, a pipe) cannot be renamed over: it is written
//    in place, as any program would write it. A folder is refused (EISDIR).
//  - Windows: the same with MoveFileExW (replacing, written through) and
//    _commit; no links or devices there.
#include <cstdint>
#include <span>
#include <string_view>

namespace common {

// Writes `bytes` to the file named `path` (UTF-8) as above. Returns 0, or
// the errno value that tells why it failed (ENOSPC, EACCES, ENOENT, ...).
int WriteFileSafely(std::string_view path, std::span<const std::uint8_t> bytes);

}  // namespace common
