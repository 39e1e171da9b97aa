#pragma once

#include <string>

// How the image model reports to the user. The shell implements it; tests record it.
class DbReporter {
public:
    virtual ~DbReporter() = default;
    // A message of the log at a level 0..5, also shown in the status panel.
    virtual void logMessage(int level, const std::string& text) = 0;
    // One line added to the log as it stands, in the colour of its level, nothing else.
    virtual void logLine(int level, const std::string& line) = 0;
    virtual void messageBox(const std::string& text) = 0;
    // The user-interface language: 0 English, 1 Korean.
    virtual int languageIndex() const = 0;
};

// Log levels and their colours.
enum LogLevel : int {
    LogError = 1,  // red
    LogNotice = 2, // blue
    LogDetail = 3, // gray
    LogInfo = 4,   // navy
    LogWindow = 5, // purple
};
