#pragma once

// The application object: start-up and shut-down, folders and paths, and the
// settings file. One instance per process, so a namespace of free functions.

#include <QByteArray>
#include <QString>

#include <exception>
#include <functional>

namespace App {

inline constexpr const char* Version = "2.0.0";
inline constexpr const char* LongVersion = "2.0.0, Feb 29, 2020";

// Preferences folder, ending in a separator so a file name appends directly.
inline QString Pref_Path;
// The application's folder; its "Resources" sub-folder holds pictures and data files.
inline QString App_Path;
// 0: macOS file layout; 1: the Windows layout (files carry one leading byte).
inline int os_type = 0;

// Start-up: fixed values, records, pictures, settings and preferences files,
// naming tables, user bank, key list and drum-kit map, headers, MIDI.
void Event_Open();
// Quit, after the windows have closed: MIDI closes, then saveAll().
void Event_Close();
// Everything a quit writes, in this order: the quit savers, the MIDI ports
// file, the user bank, the settings file. The quit, the session manager's
// save request and the lost display all write through here. A failure an
// earlier run kept for the next start goes unless this run keeps it again.
void saveAll();

// True from the moment a quit starts. Windows that hide on close (so that
// their content survives) close for real while it is set.
inline bool Quitting = false;
// The one way to quit: sets Quitting; in a running program the shut-down
// follows, while the event loop still lives, and then the loop ends.
void Quit();

// Windows and stores that save at quit (library, playlist, controller map,
// converter backups, an open Preferences window) register here. Qt's quit
// closes only visible windows, so saveAll() runs every saver, shown or hidden.
// A saver of the same name replaces the earlier one.
void addQuitSaver(const QString& name, std::function<void()> save);
void removeQuitSaver(const QString& name);
void runQuitSavers();
// An error nobody caught: logged, and the program runs on. Always true.
bool Event_UnhandledException(const char* what);
// Brings back the main editor window.
bool _VoiceMenu_Action();

void StartMeUp();
void LoadKnob();

// Folders (App_Path, Pref_Path; the preferences folder is created when missing).
void GetSystemFolders();
QString Get_Application_Path();
QString Get_Application_Path_Lib();
// The folder part of path up to and including its last sep, looking at the
// bytes before the last three only; empty when there is none.
QString folderOf(const QString& path, QChar sep);
// A file of the application's resource folder.
QString resourcePath(const QString& name);

// Settings file "rezuradiv.ini": "R" reads it, "W" rewrites it, else nothing.
void ReadWriteIni(const QByteArray& mode);
// The settings file's bytes from the globals, and the globals from its bytes.
QByteArray settingsBytes();
void applySettings(const QByteArray& data);

inline constexpr const char* SettingsFileName = "rezuradiv.ini";

} // namespace App
