#include "launcher/LauncherWindow.h"

#include "gamedata/LauncherSkin.h"
#include "launcher/ConfigSave.h"
#include "launcher/GameStart.h"

#include <algorithm>

namespace launcher {

namespace {

constexpr const char* kTitle = "Blotvale Launcher";
constexpr const char* kErrorTitle = "Blotvale Launcher: problem";

// Small controls in the window's 11-pixel type; the theme's defaults would not fit the skin's layout.
constexpr const char* kStyle = R"css(
#launcher, #launcher * { font-family: Tahoma, "DejaVu Sans", sans-serif; font-size: 11px; color: #000000; }
#launcher frame > border { background-color: #efefef; border-radius: 3px; }
#launcher frame > label { background-color: #efefef; padding: 0 3px; border-radius: 3px; }
#launcher button { min-height: 0; padding: 0 6px; }
#launcher combobox button { padding: 0 4px; }
#launcher radiobutton radio { margin: 0 3px 0 0; }
#launcher scale { padding: 0 6px; }
#launcher scale slider { min-width: 12px; min-height: 12px; margin: -5px; }
#start-game label { font-weight: bold; }
)css";

void Place(GtkWidget* layout, GtkWidget* widget, int x, int y, int width = -1, int height = -1) {
    gtk_widget_set_size_request(widget, width, height);
    gtk_fixed_put(GTK_FIXED(layout), widget, x, y);
}

// A framed group; its controls are placed on the window's layout, relative to the group's corner.
void AddGroup(GtkWidget* layout, const char* caption, int x, int y, int width, int height) {
    Place(layout, gtk_frame_new(caption), x, y, width, height);
}

GtkWidget* AddButton(GtkWidget* layout, const char* caption, int x, int y, int width, int height) {
    GtkWidget* button = gtk_button_new_with_label(caption);
    Place(layout, button, x, y, width, height);
    return button;
}

void ApplyStyle() {
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(css, kStyle, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(css);
}

} // namespace

LauncherWindow::LauncherWindow(const std::string& gameDir, const LauncherChoices& saved,
                               std::vector<ModeChoice> modes, int selectedMode)
    : gameDir_(gameDir), modes_(std::move(modes)), skin_(gameDir) {
    ApplyStyle();
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_widget_set_name(window_, "launcher");
    gtk_window_set_title(GTK_WINDOW(window_), kTitle);
    gtk_window_set_decorated(GTK_WINDOW(window_), FALSE);
    gtk_window_set_resizable(GTK_WINDOW(window_), FALSE);
    gtk_window_set_position(GTK_WINDOW(window_), GTK_WIN_POS_CENTER);
    gtk_window_set_default_size(GTK_WINDOW(window_), gamedata::launcher_skin::kWidth,
                                gamedata::launcher_skin::kHeight);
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
    skin_.ShapeWindow(window_);
    BuildControls(layout, saved, selectedMode);
}

LauncherWindow::~LauncherWindow() {
    if (detailNone_) g_object_unref(detailNone_);
}

void LauncherWindow::BuildControls(GtkWidget* layout, const LauncherChoices& saved, int selectedMode) {
    AddGroup(layout, "Screen resolution", 11, 138, 244, 46);
    modeBox_ = gtk_combo_box_text_new();
    for (const ModeChoice& mode : modes_)
        gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(modeBox_), mode.label.c_str());
    gtk_combo_box_set_active(GTK_COMBO_BOX(modeBox_), selectedMode);
    Place(layout, modeBox_, 11 + 14, 138 + 17, 220, 21);

    AddGroup(layout, "Graphics details", 261, 138, 206, 46);
    detailHigh_ = gtk_radio_button_new_with_label(nullptr, "High");
    detailMedium_ = gtk_radio_button_new_with_label_from_widget(GTK_RADIO_BUTTON(detailHigh_), "Medium");
    detailLow_ = gtk_radio_button_new_with_label_from_widget(GTK_RADIO_BUTTON(detailHigh_), "Low");
    detailNone_ = g_object_ref_sink(gtk_radio_button_new_from_widget(GTK_RADIO_BUTTON(detailHigh_)));
    Place(layout, detailHigh_, 261 + 11, 138 + 18);
    Place(layout, detailMedium_, 261 + 85, 138 + 18);
    Place(layout, detailLow_, 261 + 151, 138 + 18);
    GtkWidget* const shownDetail[] = {detailNone_, detailLow_, detailMedium_, detailHigh_};
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(shownDetail[static_cast<int>(saved.detail)]), TRUE);

    AddGroup(layout, "SFX Volume (%)", 11, 188, 110, 58);
    AddSlider(sfxVolume_, layout, 11, 188, 32, 82, kVolumeScale, saved.sfxVolume, VolumeText);
    AddGroup(layout, "Music Volume (%)", 125, 188, 110, 58);
    AddSlider(musicVolume_, layout, 125, 188, 32, 82, kVolumeScale, saved.musicVolume, VolumeText);
    AddGroup(layout, "Mouse sensitivity", 241, 188, 110, 58);
    AddSlider(sensitivity_, layout, 241, 188, 32, 87, kSensitivityScale, saved.sensitivity, SensitivityText);
    AddGroup(layout, "Screen gamma", 357, 188, 110, 58);
    AddSlider(gamma_, layout, 357, 188, 29, 87, kGammaScale, saved.gamma, GammaText);

    GtkWidget* start = AddButton(layout, "Start game", 11, 252, 300, 25);
    gtk_widget_set_name(start, "start-game");
    g_signal_connect_swapped(start, "clicked",
                             G_CALLBACK(+[](LauncherWindow* self) { self->StartGameClicked(); }), this);
    GtkWidget* exit = AddButton(layout, "Exit", 317, 252, 150, 25);
    g_signal_connect_swapped(exit, "clicked", G_CALLBACK(gtk_widget_destroy), window_);
}

void LauncherWindow::AddSlider(Slider& slider, GtkWidget* layout, int groupX, int groupY, int height,
                               int labelX, const SliderScale& range, int position, std::string (*text)(int)) {
    slider = {gtk_scale_new_with_range(GTK_ORIENTATION_HORIZONTAL, range.First(), range.Last(), 1),
              gtk_label_new(text(position).c_str()), text};
    GtkScale* scale = GTK_SCALE(slider.scale);
    gtk_scale_set_draw_value(scale, FALSE);
    gtk_range_set_round_digits(GTK_RANGE(scale), 0);
    for (int mark = range.First(); mark <= range.Last(); ++mark)
        gtk_scale_add_mark(scale, mark, GTK_POS_BOTTOM, nullptr);
    gtk_range_set_value(GTK_RANGE(scale), position);
    Place(layout, slider.scale, groupX + 3, groupY + 20, 78, height);
    Place(layout, slider.label, groupX + labelX, groupY + 24);
    g_signal_connect(slider.scale, "value-changed", G_CALLBACK(+[](GtkRange* changed, Slider* moved) {
                         const int at = static_cast<int>(gtk_range_get_value(changed));
                         gtk_label_set_text(GTK_LABEL(moved->label), moved->text(at).c_str());
                     }),
                     &slider);
}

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
    c.gamma = position(gamma_);
    c.sfxVolume = position(sfxVolume_);
    c.musicVolume = position(musicVolume_);
    return c;
}

void LauncherWindow::StartGameClicked() {
    // A game started with settings that were not saved would not be what the window shows.
    if (const auto failure = SaveConfigValues(gameDir_ + "config.ini", ConfigValues(Choices()))) {
        ShowError(*failure + " The game was not started.");
        return;
    }
    if (const auto failure = StartGame(gameDir_)) ShowError(*failure);
}

void LauncherWindow::ShowError(const std::string& text) {
    GtkWidget* dialog = gtk_message_dialog_new(GTK_WINDOW(window_), GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                               GTK_BUTTONS_CLOSE, "%s", text.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), kErrorTitle);
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
}

void LauncherWindow::Show() {
    gtk_widget_show_all(window_);
}

} // namespace launcher
