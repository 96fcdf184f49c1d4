#pragma once

#include <string>
#include <string_view>

// The program's standard descriptors 0, 1 and 2.
//
// A program started with one of them closed (`prog >&-`) would hand that number to the next
// file it opens: the X connection, an event descriptor, a picture being read. What it then
// writes as its result lands in that file. HoldClosedStandardStreams, called first in main,
// finds out which of the three are closed and holds each on /dev/null, so nothing else can
// take it; the writes below then refuse a stream that was closed, as the standard tools do.
namespace platform {

// Call before anything else opens a file. Safe to call more than once.
void HoldClosedStandardStreams();

// Whether descriptor fd (0, 1 or 2) was closed when the program started.
bool StandardStreamWasClosed(int fd);

// Writes all bytes to standard output; returns "" or why they were not all written
// ("standard output is closed", "No space left on device", ...).
std::string WriteStandardOutput(std::string_view bytes);

// The same for standard error; a closed standard error swallows the bytes without complaint,
// as there is nowhere left to complain.
void WriteStandardError(std::string_view bytes);

// Writes all bytes to descriptor fd; returns "" or the system's reason.
std::string WriteAll(int fd, std::string_view bytes);

} // namespace platform
