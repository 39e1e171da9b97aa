#pragma once

#include <QString>
#include <QStringList>

// A GUI test program can also run as another program, in a process of its own, so that a test
// can start a real program entry and watch the process end. The program registers its main under
// a name; this test program started with "--run-as NAME" runs that main instead of the tests.
using ChildMain = int (*)(int argc, char** argv);

// Registers main under name; returns true, for use in a namespace-scope initialiser.
bool registerChildMain(const char* name, ChildMain main);

// The arguments that start this test program as the program registered under name.
QStringList childArguments(const char* name);

// When argv asks for a registered program, runs it and returns its result.
bool runChildMain(int argc, char** argv, int& result);
