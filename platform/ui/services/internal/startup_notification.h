#pragma once
// The end of a start's X11 startup notification, beside the desktop session that connects the
// run to the display. A launcher that started this run with startup notification
// (DESKTOP_STARTUP_ID) shows it as starting until the run says it is done: a run whose window
// maps says so through the toolkit, and a start that ends without a window of its own (another
// copy holds the settings file) says so with this, in X11's startup-notification messages
// ("remove" for its id, in 20-byte client messages to the root window). Without an X11
// connection or without the id it does nothing.
//
//   EndStartupNotification();   // the launcher stops showing this start as starting

void EndStartupNotification();
