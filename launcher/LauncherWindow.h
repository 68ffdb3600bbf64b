#pragma once
// The launcher's window: the skin with the settings controls over it, "Start game", "Controls" and "Exit".
#include "launcher/GameProcess.h"
#include "launcher/KeyBindings.h"
#include "launcher/LauncherSettings.h"
#include "launcher/ModeChoices.h"
#include "launcher/WindowSkin.h"

#include <gtk/gtk.h>
#include <string>
#include <vector>

namespace launcher {

// The files and folders the window works with.
struct LauncherPlaces {
    std::string dataDir;    // the shipped data (the skin)
    std::string configFile; // the player's config.ini
    std::string programDir; // the folder of the game program
};

class LauncherWindow {
  public:
    LauncherWindow(const LauncherPlaces& places, const LauncherChoices& saved, const KeyBindings& savedKeys,
                   std::vector<ModeChoice> modes, int selectedMode);
    ~LauncherWindow();
    LauncherWindow(const LauncherWindow&) = delete;
    LauncherWindow& operator=(const LauncherWindow&) = delete;

    // Shows the window; the GTK main loop ends when it closes.
    void Show();

  private:
    struct Slider {
        GtkWidget* scale = nullptr;
        GtkWidget* label = nullptr;
        std::string (*text)(int position) = nullptr;
    };

    // A framed group with its caption; its controls go on its own layout, placed from its corner.
    struct Group {
        GtkWidget* layout = nullptr;
        GtkWidget* frame = nullptr;
        const char* caption = nullptr;
    };

    static Group AddGroup(GtkWidget* layout, const char* caption, int x, int y, int width, int height);
    static void NameControl(GtkWidget* control, const Group& group);
    void BuildControls(GtkWidget* layout, const LauncherChoices& saved, int selectedMode);
    // Fills `slider` (a member, so the label updates can point at it) with a scale and its label.
    void AddSlider(Slider& slider, const Group& group, int height, int labelX, const SliderScale& range,
                   int position, std::string (*text)(int));
    void AddDisplayRow(GtkWidget* layout, const LauncherChoices& saved);
    // The size list means nothing for the desktop's full screen: greyed out there.
    void FollowDisplayChoice();
    void AddButtons(GtkWidget* layout);
    LauncherChoices Choices() const;
    void ControlsClicked();
    void StartGameClicked();
    void ShowError(const std::string& text);

    LauncherPlaces places_;
    std::vector<ModeChoice> modes_;
    WindowSkin skin_;
    GtkWidget* window_ = nullptr;
    GtkWidget* modeBox_ = nullptr;
    GtkWidget* displayBox_ = nullptr;
    GtkWidget* renderScaleBox_ = nullptr;
    GtkWidget* maxFpsBox_ = nullptr;
    std::vector<int> frameCaps_; // what each line of maxFpsBox_ stands for
    GtkWidget* vsync_ = nullptr;
    GtkWidget* languageBox_ = nullptr;
    GtkWidget* detailHigh_ = nullptr;
    GtkWidget* detailMedium_ = nullptr;
    GtkWidget* detailLow_ = nullptr;
    GtkWidget* detailNone_ = nullptr; // never shown: checked when the file names no level the buttons offer
    Slider sensitivity_, gamma_, sfxVolume_, musicVolume_;
    GtkWidget* start_ = nullptr; // greyed while the game started from here runs
    GameProcess game_;
    // What the controls first showed: "Start game" writes only the settings changed from it.
    LauncherChoices shown_;
    KeyBindings shownKeys_;
    KeyBindings keys_;       // as the controls dialog last confirmed them
    int padSensitivity_ = 0; // likewise
};

} // namespace launcher
