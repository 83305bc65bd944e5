#pragma once

#include <memory>

class TAboutBox;
class TFileHistory;
class TfrmHelp;
class TfrmProgramSet;
class TfrmSplash;
class TProgramSettings;

namespace velmora {

// What the whole run shares besides the main window: the program's settings, the recently-used
// list and the windows kept for the run. The start makes it before the main window, hands it to
// that window and frees it after it.
class ProgramObjects
{
public:
    // The settings first (every text's language comes from them; the core reads them as
    // Settings while this object lives), the recently-used list, and the data folder with the
    // shipped lists copied in where the user has none, before the main window reads the templates.
    ProgramObjects();
    ~ProgramObjects();
    ProgramObjects(const ProgramObjects &) = delete;
    ProgramObjects &operator=(const ProgramObjects &) = delete;

    TFileHistory &fileHistory() { return *m_fileHistory; }

    // Builds the help window, the about box, the splash window and the program settings window,
    // unless they are built; the start has it done right after the main window's first paint, so
    // that the main window comes on screen first.
    void createWindows();
    bool windowsCreated() const { return m_programSettings != nullptr; }
    // Each builds the windows first.
    TAboutBox &aboutBox();
    TfrmProgramSet &programSettingsWindow();

private:
    std::unique_ptr<TProgramSettings> m_settings;
    std::unique_ptr<TFileHistory> m_fileHistory;
    std::unique_ptr<TfrmHelp> m_help;
    std::unique_ptr<TAboutBox> m_aboutBox;
    std::unique_ptr<TfrmSplash> m_splash;
    std::unique_ptr<TfrmProgramSet> m_programSettings;
};

} // namespace velmora
