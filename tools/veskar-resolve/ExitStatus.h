#pragma once

// veskar-resolve's exit statuses; Usage.cpp and the README list them for the user.
namespace resolve::exit_status {

constexpr int kDone = 0;
constexpr int kFailed = 1;           // no answer, or the input or output cannot be read or written
constexpr int kHttpError = 2;        // lookup: the service answered with an HTTP error status
constexpr int kSomeResolved = 3;     // urls: some codes resolved, the others are named on standard error
constexpr int kNoneResolved = 4;     // urls: not one code resolved
constexpr int kAria2Unusable = 5;    // urls --aria2-rpc: aria2 cannot be reached or refuses the secret
constexpr int kUsage = 64;           // as EX_USAGE of sysexits

} // namespace resolve::exit_status
