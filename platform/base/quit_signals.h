#pragma once

#include <array>
#include <chrono>
#include <csignal>

/// How every program of the project ends when it is asked to: the app and vela-services alike.
///
/// A program that has started is asked to end, and ends of itself, keeping what it saves as it
/// quits; one that is still starting, which may wait on the disk (an open of a FIFO), ends at once,
/// by the signal itself, as it would without a handler. One that has not ended `grace` after the
/// first signal waits on the disk, and the signal ends it then. Further signals change nothing.
namespace zemko::QuitSignals {

/// The signals by which a terminal, a user or the system asks a program to end: SIGHUP, which a
/// terminal sends when its window closes or its session ends, SIGINT, which it sends for Ctrl+C,
/// and SIGTERM, which `kill`, a desktop's session and the system's shutdown send. Each ends the
/// program as SIGTERM does. SIGQUIT is not among them: Ctrl+\ asks for the program's core as it
/// stands, for a look at a program that hangs, and gets it.
inline constexpr std::array kAll{SIGHUP, SIGINT, SIGTERM};

/// Handles each of kAll from now on, the program starting. A signal that the program was started
/// with ignored (as `nohup` ignores SIGHUP) stays ignored. Once per process, before any thread of
/// its own starts.
void Handle(std::chrono::seconds grace);

/// The program has started: from now on a signal asks it to end, and Asked() becomes readable.
void Running();

/// The program ends of itself from now on (it quits, or its start has failed): a signal asks for
/// nothing more, and gives it `grace` to end.
void Ending();

/// A descriptor that becomes readable once a signal has asked the running program to end; to be
/// watched, not read.
int Asked();

} // namespace zemko::QuitSignals
