#pragma once

// Registers the desktop's save-file dialog, URL/mail launcher and documents folder.
void RegisterGeneratedPlugins();
