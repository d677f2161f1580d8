#pragma once
// Opening a text file for the user to read or print: the desktop's default
// application for the file (xdg-open, its exit status awaited for at most
// 12 seconds), else the first graphical text editor found on PATH (gedit,
// mousepad, kate, xed, pluma, featherpad). Each program is started
// directly with an argument vector holding the file's absolute path; no
// shell ever sees the path.
#include <string>
#include <vector>

namespace plat {

// True when an application was started for the file. False when the file is
// not there or nothing could be started. The caller waits meanwhile: up to
// 12 seconds for xdg-open and a second for each editor tried.
bool openWithDesktop(const std::string& hostPath);

// The editors tried after xdg-open, in order.
const std::vector<std::string>& desktopTextEditors();

// The full path of an executable named `name` in a folder of $PATH; empty
// when there is none. Empty components of $PATH (the current folder) are not
// searched.
std::string findExecutableOnPath(const std::string& name);

}  // namespace plat
