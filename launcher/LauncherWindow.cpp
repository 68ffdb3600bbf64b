/*
 * Lays the saved settings out as GTK controls at fixed pixel places over the skin picture, reads
 * them back and starts the game. While the window is open the controls hold the state, which
 * Choices() collects; the key bindings and the pad sensitivity live in members instead, because
 * the controls dialog edits them. Once everything is built, the constructor takes a snapshot of
 * the choices. "Start game" compares the current state with that snapshot, saves the differences,
 * takes a new snapshot and then launches the game.
 */
#include "launcher/LauncherWindow.h"

#include "gamedata/LauncherSkin.h"
#include "gamedata/SettingsTable.h"
#include "launcher/ConfigSave.h"
#include "launcher/ControlsDialog.h"
#include "launcher/WindowStyle.h"

#include <algorithm>
#include <iterator>

namespace launcher {

namespace {

constexpr const char* kTitle = "Blotvale Launcher";
constexpr const char* kErrorTitle = "Blotvale Launcher: problem";
constexpr int kButtonsTop = 302;

// A width or height of -1 leaves that side at the widget's natural size. Other values are a
// minimum, so a widget whose content needs more room still grows past them.
void Place(GtkWidget* layout, GtkWidget* widget, int x, int y, int width = -1, int height = -1) {
    gtk_widget_set_size_request(widget, width, height);
    gtk_fixed_put(GTK_FIXED(layout), widget, x, y);
}

GtkWidget* AddButton(GtkWidget* layout, const char* caption, int x, int y, int width, int height) {
    GtkWidget* button = gtk_button_new_with_label(caption);
    Place(layout, button, x, y, width, height);
    return button;
}

} // namespace

LauncherWindow::Group LauncherWindow::AddGroup(GtkWidget* layout, const char* caption, int x, int y,
                                               int width, int height) {
    // Each group is one container, so Tab goes from group to group in reading order (GTK orders a
    // container's children by where they are) and only then through the group's own controls.
    Group group{gtk_fixed_new(), gtk_frame_new(caption), caption};
    Place(layout, group.layout, x, y, width, height);
    // The frame goes in before any control, so controls added later are drawn over it, at
    // coordinates counted from the group's corner.
    Place(group.layout, group.frame, 0, 0, width, height);
    return group;
}

void LauncherWindow::NameControl(GtkWidget* control, const Group& group) {
    // What a screen reader says for a control without a caption of its own: its group's caption,
    // which is also the label it reports.
    atk_object_set_name(gtk_widget_get_accessible(control), group.caption);
    gtk_label_set_mnemonic_widget(GTK_LABEL(gtk_frame_get_label_widget(GTK_FRAME(group.frame))), control);
}

// `modes` must hold at least one entry, because Choices() indexes it even when no row is active.
// The callback given to game_ reads start_ only when it is called, which is why it can be set up
// before BuildControls() has made the button.
LauncherWindow::LauncherWindow(const LauncherPlaces& places, const LauncherChoices& saved,
                               const KeyBindings& savedKeys, std::vector<ModeChoice> modes, int selectedMode)
    : places_(places), modes_(std::move(modes)), skin_(places.dataDir),
      game_([this] { gtk_widget_set_sensitive(start_, TRUE); }), shownKeys_(savedKeys), keys_(savedKeys),
      padSensitivity_(saved.padSensitivity) {
    ApplyWindowStyle();
    window_ = NewStyledWindow(kTitle);
    gtk_window_set_decorated(GTK_WINDOW(window_), FALSE);
    gtk_window_set_position(GTK_WINDOW(window_), GTK_WIN_POS_CENTER);
    gtk_window_set_default_size(GTK_WINDOW(window_), gamedata::launcher_skin::kWidth,
                                gamedata::launcher_skin::kHeight);
    // Escape, the Exit button and the window manager's close all destroy the window, so this one
    // signal ends the main loop for each of them.
    g_signal_connect(window_, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    g_signal_connect(window_, "key-press-event",
                     G_CALLBACK(+[](GtkWidget* w, GdkEventKey* key, gpointer) -> gboolean {
                         if (key->keyval != GDK_KEY_Escape) return FALSE;
                         gtk_widget_destroy(w);
                         return TRUE;
                     }),
                     nullptr);

    GtkWidget* layout = gtk_fixed_new();
    gtk_container_add(GTK_CONTAINER(window_), layout);

    // The skin under everything; pressing on it drags the window (the window manager moves it, so
    // this works wherever windows can be moved).
    GtkWidget* skinArea = gtk_event_box_new();
    if (skin_.Picture())
        gtk_container_add(GTK_CONTAINER(skinArea), gtk_image_new_from_pixbuf(skin_.Picture()));
    // Added first so that the controls are drawn over it. A GtkImage has no window of its own to
    // receive button presses, hence the event box around it.
    Place(layout, skinArea, 0, 0, gamedata::launcher_skin::kWidth, gamedata::launcher_skin::kHeight);
    g_signal_connect(skinArea, "button-press-event",
                     G_CALLBACK(+[](GtkWidget* area, GdkEventButton* press, gpointer) -> gboolean {
                         if (press->button != GDK_BUTTON_PRIMARY || press->type != GDK_BUTTON_PRESS)
                             return FALSE;
                         gtk_window_begin_move_drag(GTK_WINDOW(gtk_widget_get_toplevel(area)), press->button,
                                                    static_cast<int>(press->x_root),
                                                    static_cast<int>(press->y_root), press->time);
                         return TRUE;
                     }),
                     nullptr);
    // Has to happen before the window is realized: it may switch the window to a visual with
    // alpha, which GTK accepts only until then.
    skin_.ShapeWindow(window_);
    BuildControls(layout, saved, selectedMode);
    // Read back from the controls rather than copied from `saved`, so a value the controls had to
    // adjust does not count as the player's change. With nothing saved, `saved` holds 0 x 0 while
    // the box shows, say, 1920 x 1080; the snapshot then holds 1920 x 1080 and an untouched size
    // is not written.
    shown_ = Choices();
}

LauncherWindow::~LauncherWindow() {
    // This radio button sits in no container, so the reference taken in BuildControls() has to be
    // released here; the other controls belong to the window.
    if (detailNone_) g_object_unref(detailNone_);
}

void LauncherWindow::BuildControls(GtkWidget* layout, const LauncherChoices& saved, int selectedMode) {
    const Group resolution = AddGroup(layout, "Window or screen size", 11, 138, 180, 46);
    modeBox_ = gtk_combo_box_text_new();
    // Rows follow the order of modes_, because Choices() uses the active row as an index into it.
    for (const ModeChoice& mode : modes_)
        gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(modeBox_), mode.label.c_str());
    gtk_combo_box_set_active(GTK_COMBO_BOX(modeBox_), selectedMode);
    Place(resolution.layout, modeBox_, 10, 17, 160, 21);
    NameControl(modeBox_, resolution);

    const Group detail = AddGroup(layout, "Graphics details", 195, 138, 180, 46);
    detailHigh_ = gtk_radio_button_new_with_label(nullptr, "High");
    detailMedium_ = gtk_radio_button_new_with_label_from_widget(GTK_RADIO_BUTTON(detailHigh_), "Medium");
    detailLow_ = gtk_radio_button_new_with_label_from_widget(GTK_RADIO_BUTTON(detailHigh_), "Low");
    // GTK offers no way to uncheck a whole radio group, so checking this extra button is what
    // leaves the three visible ones clear. It gets no parent, so g_object_ref_sink turns its
    // floating reference into one this object owns.
    detailNone_ = g_object_ref_sink(gtk_radio_button_new_from_widget(GTK_RADIO_BUTTON(detailHigh_)));
    Place(detail.layout, detailHigh_, 6, 18);
    Place(detail.layout, detailMedium_, 58, 18);
    Place(detail.layout, detailLow_, 133, 18);
    // The buttons say their level; the group's caption tells what it is the level of.
    for (GtkWidget* radio : {detailHigh_, detailMedium_, detailLow_})
        atk_object_set_description(gtk_widget_get_accessible(radio), detail.caption);
    // Indexed by the value of Detail, so the order must follow the enum: Detail::Medium is 2 and
    // picks detailMedium_. Checking that button clears the others in its group.
    GtkWidget* const shownDetail[] = {detailNone_, detailLow_, detailMedium_, detailHigh_};
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(shownDetail[static_cast<int>(saved.detail)]), TRUE);

    const Group language = AddGroup(layout, "Language", 379, 138, 88, 46);
    languageBox_ = gtk_combo_box_text_new();
    for (const char* name : kLanguageNames)
        gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(languageBox_), name);
    gtk_combo_box_set_active(GTK_COMBO_BOX(languageBox_), saved.language);
    Place(language.layout, languageBox_, 6, 17, 76, 21);
    NameControl(languageBox_, language);

    AddSlider(sfxVolume_, AddGroup(layout, "SFX Volume (%)", 11, 188, 110, 58), 32, 82, kVolumeScale,
              saved.sfxVolume, VolumeText);
    AddSlider(musicVolume_, AddGroup(layout, "Music Volume (%)", 125, 188, 110, 58), 32, 82, kVolumeScale,
              saved.musicVolume, VolumeText);
    AddSlider(sensitivity_, AddGroup(layout, "Mouse sensitivity", 241, 188, 110, 58), 32, 87,
              kSensitivityScale, saved.sensitivity, SensitivityText);
    AddSlider(gamma_, AddGroup(layout, "Screen gamma", 357, 188, 110, 58), 29, 87, kGammaScale, saved.gamma,
              GammaText);

    // Needs modeBox_ to exist already, since it also sets whether the size list can be used.
    AddDisplayRow(layout, saved);
    AddButtons(layout);
}

void LauncherWindow::AddButtons(GtkWidget* layout) {
    start_ = AddButton(layout, "Start game", 11, kButtonsTop, 222, 25);
    gtk_widget_set_name(start_, kStartButtonStyleName);
    g_signal_connect_swapped(start_, "clicked",
                             G_CALLBACK(+[](LauncherWindow* self) { self->StartGameClicked(); }), this);
    GtkWidget* controls = AddButton(layout, "Controls...", 239, kButtonsTop, 114, 25);
    g_signal_connect_swapped(controls, "clicked",
                             G_CALLBACK(+[](LauncherWindow* self) { self->ControlsClicked(); }), this);
    GtkWidget* exit = AddButton(layout, "Exit", 359, kButtonsTop, 108, 25);
    g_signal_connect_swapped(exit, "clicked", G_CALLBACK(gtk_widget_destroy), window_);
}

void LauncherWindow::AddDisplayRow(GtkWidget* layout, const LauncherChoices& saved) {
    namespace keys = gamedata::settings;
    const Group display = AddGroup(layout, "Display", 11, 250, 160, 46);
    displayBox_ = gtk_combo_box_text_new();
    // Rows follow the enum's order, so a row number and a Display value convert into each other by
    // a plain cast, here and in Choices().
    for (const Display choice : {Display::Window, Display::Desktop, Display::Exclusive})
        gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(displayBox_), DisplayText(choice));
    gtk_combo_box_set_active(GTK_COMBO_BOX(displayBox_), static_cast<int>(saved.display));
    Place(display.layout, displayBox_, 10, 17, 140, 21);
    NameControl(displayBox_, display);
    g_signal_connect_swapped(displayBox_, "changed",
                             G_CALLBACK(+[](LauncherWindow* self) { self->FollowDisplayChoice(); }), this);
    // The saved row was set before the handler was connected, so the first state has to be applied
    // by hand.
    FollowDisplayChoice();

    const Group scale = AddGroup(layout, "3-D detail", 175, 250, 96, 46);
    renderScaleBox_ = gtk_combo_box_text_new();
    for (size_t i = 0; i < std::size(kRenderScales); ++i)
        gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(renderScaleBox_),
                                       RenderScaleText(static_cast<int>(i)).c_str());
    gtk_combo_box_set_active(GTK_COMBO_BOX(renderScaleBox_), saved.renderScale);
    Place(scale.layout, renderScaleBox_, 8, 17, 80, 21);
    NameControl(renderScaleBox_, scale);

    const Group cap = AddGroup(layout, "Frame cap", 275, 250, 110, 46);
    frameCaps_ = FrameCapChoices(saved.maxFps);
    maxFpsBox_ = gtk_combo_box_text_new();
    for (const int fps : frameCaps_)
        gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(maxFpsBox_), FrameCapText(fps).c_str());
    // FrameCapChoices() includes the saved cap, so the search finds it, and its distance from the
    // start is its row: with caps 0, 30 and 60, a saved 60 gives row 2.
    const auto savedCap = std::find(frameCaps_.begin(), frameCaps_.end(), saved.maxFps);
    gtk_combo_box_set_active(GTK_COMBO_BOX(maxFpsBox_), static_cast<int>(savedCap - frameCaps_.begin()));
    Place(cap.layout, maxFpsBox_, 8, 17, 94, 21);
    NameControl(maxFpsBox_, cap);

    const Group sync = AddGroup(layout, "Vertical sync", 389, 250, 78, 46);
    vsync_ = gtk_check_button_new_with_label("On");
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(vsync_), saved.vsync);
    Place(sync.layout, vsync_, 11, 18);
    atk_object_set_description(gtk_widget_get_accessible(vsync_), sync.caption);
}

void LauncherWindow::FollowDisplayChoice() {
    // The size list keeps its selection while greyed and Choices() still reads it, so leaving the
    // desktop mode brings the same size back.
    const bool desktop =
        gtk_combo_box_get_active(GTK_COMBO_BOX(displayBox_)) == static_cast<int>(Display::Desktop);
    gtk_widget_set_sensitive(modeBox_, !desktop);
}

// `slider` must stay at one address for as long as its scale exists, because the "value-changed"
// handler keeps a pointer to it.
void LauncherWindow::AddSlider(Slider& slider, const Group& group, int height, int labelX,
                               const SliderScale& range, int position, std::string (*text)(int)) {
    slider = {gtk_scale_new_with_range(GTK_ORIENTATION_HORIZONTAL, range.First(), range.Last(), 1),
              gtk_label_new(text(position).c_str()), text};
    GtkScale* scale = GTK_SCALE(slider.scale);
    gtk_scale_set_draw_value(scale, FALSE);
    // Snaps drags to whole positions. Without it a drag could stop at 3.7, which the casts to int
    // here and in Choices() would cut to 3.
    gtk_range_set_round_digits(GTK_RANGE(scale), 0);
    // GTK moves a scale by its page increment for each wheel notch; one notch is one position.
    gtk_range_set_increments(GTK_RANGE(scale), 1, 1);
    for (int mark = range.First(); mark <= range.Last(); ++mark)
        gtk_scale_add_mark(scale, mark, GTK_POS_BOTTOM, nullptr);
    gtk_range_set_value(GTK_RANGE(scale), position);
    Place(group.layout, slider.scale, 3, 20, 78, height);
    Place(group.layout, slider.label, labelX, 24);
    NameControl(slider.scale, group);
    g_signal_connect(slider.scale, "value-changed", G_CALLBACK(+[](GtkRange* changed, Slider* moved) {
                         const int at = static_cast<int>(gtk_range_get_value(changed));
                         gtk_label_set_text(GTK_LABEL(moved->label), moved->text(at).c_str());
                     }),
                     &slider);
}

// A combo box reports -1 when no row is active; std::max turns that into row 0, so modes_ and
// frameCaps_ must not be empty. The pad sensitivity has no control in this window and comes from
// its member.
LauncherChoices LauncherWindow::Choices() const {
    const auto position = [](const Slider& s) {
        return static_cast<int>(gtk_range_get_value(GTK_RANGE(s.scale)));
    };
    const auto checked = [](GtkWidget* radio) {
        return gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(radio));
    };
    LauncherChoices c;
    const ModeChoice& mode =
        modes_[static_cast<size_t>(std::max(0, gtk_combo_box_get_active(GTK_COMBO_BOX(modeBox_))))];
    c.resX = mode.width;
    c.resY = mode.height;
    c.detail = checked(detailHigh_)     ? Detail::High
               : checked(detailMedium_) ? Detail::Medium
               : checked(detailLow_)    ? Detail::Low
                                        : Detail::None;
    c.sensitivity = position(sensitivity_);
    c.padSensitivity = padSensitivity_;
    c.gamma = position(gamma_);
    c.sfxVolume = position(sfxVolume_);
    c.musicVolume = position(musicVolume_);
    c.display = static_cast<Display>(std::max(0, gtk_combo_box_get_active(GTK_COMBO_BOX(displayBox_))));
    c.renderScale = std::max(0, gtk_combo_box_get_active(GTK_COMBO_BOX(renderScaleBox_)));
    c.maxFps =
        frameCaps_[static_cast<size_t>(std::max(0, gtk_combo_box_get_active(GTK_COMBO_BOX(maxFpsBox_))))];
    c.vsync = checked(vsync_);
    c.language = std::max(0, gtk_combo_box_get_active(GTK_COMBO_BOX(languageBox_)));
    return c;
}

void LauncherWindow::ControlsClicked() {
    // An empty result leaves both members as they were. Values the dialog returns stay in memory
    // until "Start game" saves them, and the next dialog opens with them.
    if (auto chosen = RunControlsDialog(GTK_WINDOW(window_), ControlsChoice{keys_, padSensitivity_})) {
        keys_ = chosen->keys;
        padSensitivity_ = chosen->padSensitivity;
    }
}

// The order matters: changes are saved first, then the snapshot moves on, and only then does the
// game start. A failure at either step leaves the button enabled for another try.
void LauncherWindow::StartGameClicked() {
    // One game at a time: a second click while the game started from here runs starts nothing.
    if (game_.Running()) return;
    // A game started with settings that were not saved would not be what the window shows.
    const std::vector<ConfigSection> changed = {
        {kSetupSection, ConfigValues(shown_, Choices())},
        {gamedata::controls::kSection, KeyValues(shownKeys_, keys_)},
    };
    const bool anyChange =
        std::any_of(changed.begin(), changed.end(), [](const ConfigSection& s) { return !s.values.empty(); });
    // With no change the file is left alone and the start goes ahead. After a failed save the
    // snapshot stays as it was, so the next click finds the same differences and tries to write
    // them again.
    if (const auto failure = anyChange ? SaveConfigValues(places_.configFile, changed) : std::nullopt) {
        ShowError(*failure + " The game was not started.");
        return;
    }
    // The file now holds what the window shows: a later change back is a change again.
    shown_ = Choices();
    shownKeys_ = keys_;
    if (const auto failure = game_.Start(places_.programDir)) {
        ShowError(*failure);
        return;
    }
    gtk_widget_set_sensitive(start_, FALSE);
}

void LauncherWindow::ShowError(const std::string& text) {
    // The message goes through "%s" because GTK expects a printf format there: a percent sign in a
    // file name would otherwise be read as a conversion.
    GtkWidget* dialog = gtk_message_dialog_new(GTK_WINDOW(window_), GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                               GTK_BUTTONS_CLOSE, "%s", text.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), kErrorTitle);
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
}

// Shows everything inside the window as well; detailNone_ has no parent, so it is not reached and
// stays invisible.
void LauncherWindow::Show() {
    gtk_widget_show_all(window_);
}

} // namespace launcher
