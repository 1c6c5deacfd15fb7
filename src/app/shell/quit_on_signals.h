#pragma once
// SIGTERM, SIGINT and SIGHUP (the terminal went away) end the event loop as
// QCoreApplication::quit does, so everything is taken down in order: a
// running session ends properly and the simulated radios of --demo stop.
namespace veltro::app {

// Call once, after the application object exists.
void QuitOnTerminationSignals();

}  // namespace veltro::app
