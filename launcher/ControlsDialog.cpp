/*
 * Runs the modal window in which the player rebinds the controls and sets the pad's aim speed, and
 * gives back the new choice only on OK. Edits go to a working copy of the bindings, and after each
 * one Refresh redraws every slot from that copy, so the widgets never hold binding state of their
 * own. A key slot is filled in two steps: a click makes it wait, then the next key or mouse press
 * goes to it through Take or ClearKeySlot. A pad slot is a list whose change is applied at once by
 * PadChosen. Both ways end in Report, which stops any wait and refreshes. Run blocks in its own
 * main loop until Finish quits it.
 */
#include "launcher/ControlsDialog.h"

#include "gamedata/LauncherSkin.h"
#include "launcher/BindingEdits.h"
#include "launcher/KeyCapture.h"
#include "launcher/LauncherSettings.h"
#include "launcher/WindowStyle.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace launcher {

namespace controls = gamedata::controls;

namespace {

constexpr const char* kTitle = "Blotvale Launcher: controls";
// The launcher window's height and margins; a little wider, so the pad's longest names fit.
constexpr int kMargin = 11;
constexpr int kHeaderTop = 9;
constexpr int kFirstRowTop = 28;
constexpr int kRowHeight = 24;
constexpr int kControlHeight = 21;
constexpr int kNameWidth = 64;
constexpr int kKeyWidth = 86;
constexpr int kPadWidth = 110;
constexpr int kGap = 4;
// Worked through with two slots of each kind: keys start at 11 + 64 + 4 = 79, the pad lists at 79
// + 2 * 90 + 4 = 263, and the window is 263 + 220 + 4 + 11 = 498 wide.
constexpr int kKeyLeft = kMargin + kNameWidth + kGap;
constexpr int kPadLeft = kKeyLeft + 2 * (kKeyWidth + kGap) + 4;
// Nine rows end at 28 + 9 * 24 = 244, so the status line is at 248 and the shared controls at 266.
// That leaves 36 pixels above the buttons at 302; another action would take 24 of them.
constexpr int kStatusTop = kFirstRowTop + controls::kActionCount * kRowHeight + 4;
constexpr int kWidth = kPadLeft + 2 * kPadWidth + kGap + kMargin;
constexpr int kButtonsTop = 302;
constexpr int kButtonHeight = 25;
constexpr int kCloseWidth = 110; // "Cancel" and "OK"
constexpr const char* kPadPrefix = "Pad ";
constexpr const char* kEmptySlot = "-";
constexpr const char* kSlotKey = "slot"; // a slot widget's action and slot, as action * kPerKind + slot

// While a slot waits, these two keys cancel and clear rather than being taken.
constexpr controls::Control kCancelKey{controls::Kind::Key, 1}; // Escape
constexpr controls::Control kClearKey{controls::Kind::Key, 14}; // Backspace

// A width or height of -1 leaves that side at the widget's natural size.
void Place(GtkWidget* layout, GtkWidget* widget, int x, int y, int width = -1, int height = -1) {
    gtk_widget_set_size_request(widget, width, height);
    gtk_fixed_put(GTK_FIXED(layout), widget, x, y);
}

// Refresh calls this for every slot each time, so it has to take an old mark off as well as put a
// new one on.
void MarkShared(GtkWidget* widget, bool shared) {
    GtkStyleContext* style = gtk_widget_get_style_context(widget);
    if (shared)
        gtk_style_context_add_class(style, kSharedStyleClass);
    else
        gtk_style_context_remove_class(style, kSharedStyleClass);
}

// Keeps the order of the names table. The pad lists are filled in this order and their line
// numbers are turned back into controls by it, so it must stay the same while the dialog lives.
std::vector<controls::Control> PadControls() {
    std::vector<controls::Control> pad;
    for (const controls::Named& named : controls::kNames)
        if (controls::IsPad(named.control)) pad.push_back(named.control);
    return pad;
}

class ControlsDialog {
  public:
    ControlsDialog(GtkWindow* parent, const ControlsChoice& shown);
    ~ControlsDialog();
    ControlsDialog(const ControlsDialog&) = delete;
    ControlsDialog& operator=(const ControlsDialog&) = delete;

    std::optional<ControlsChoice> Run();

  private:
    struct Row {
        std::array<GtkWidget*, controls::kPerKind> keys{};
        std::array<GtkWidget*, controls::kPerKind> pad{};
    };
    // An action and one of its slots of a kind. The default, action -1, matches no row, which is
    // how waiting_ says that no slot waits.
    struct SlotAt {
        int action = -1; // none
        int slot = 0;
    };

    void AddRow(GtkWidget* layout, int action);
    // Places a slot's widget with its name for screen readers; SlotOf tells its signals which slot it is.
    static void AddSlot(GtkWidget* layout, GtkWidget* widget, const std::string& name, int x, int top,
                        int width, int action, int slot);
    static SlotAt SlotOf(GtkWidget* widget);
    void AddButtons(GtkWidget* layout);
    void AddPadSensitivity(GtkWidget* layout, int shown);
    // Shows the bindings on every slot, the shared controls marked.
    void Refresh();
    void StartWaiting(int action, int slot);
    void StopWaiting(const std::string& status);
    void Take(controls::Control control);
    void ClearKeySlot();
    void PadChosen(int action, int slot);
    // Ends the wait, saying why when an edit was refused.
    void Report(int action, SlotKind kind, EditResult result);
    // TRUE when the key was used up here, FALSE to let GTK handle it as usual.
    gboolean KeyPressed(const GdkEventKey& key);
    void MousePressed(GtkGesture* gesture);
    void Finish(bool confirmed);

    // The working copy: edits change only this, so Cancel has nothing to undo.
    KeyBindings bindings_;
    GtkWidget* padSensitivity_ = nullptr;
    std::vector<controls::Control> padControls_; // what each line of a pad list after the first stands for
    GtkWidget* window_ = nullptr;
    std::array<Row, controls::kActionCount> rows_{};
    GtkWidget* status_ = nullptr;
    GtkWidget* shared_ = nullptr;
    // In GTK 3 the window holds no reference to its gesture, so this one keeps it alive and is
    // dropped in the destructor.
    GtkGesture* mouse_ = nullptr;
    SlotAt waiting_;          // the key slot the next press goes to
    bool refreshing_ = false; // the lists' "changed" while Refresh sets them is no choice of the player's
    bool confirmed_ = false;
    GMainLoop* loop_ = nullptr;
};

// The pad controls are gathered in the initialiser list because AddRow fills its lists from them.
// Refresh comes last, once every slot and the shared label exist, since it writes to them all.
ControlsDialog::ControlsDialog(GtkWindow* parent, const ControlsChoice& shown)
    : bindings_(shown.keys), padControls_(PadControls()), loop_(g_main_loop_new(nullptr, FALSE)) {
    window_ = NewStyledWindow(kTitle);
    gtk_style_context_add_class(gtk_widget_get_style_context(window_), kDialogStyleClass);
    gtk_window_set_transient_for(GTK_WINDOW(window_), parent);
    // Modal for the parent: Run's nested loop still serves the launcher's window, which must not
    // take input meanwhile.
    gtk_window_set_modal(GTK_WINDOW(window_), TRUE);
    gtk_window_set_type_hint(GTK_WINDOW(window_), GDK_WINDOW_TYPE_HINT_DIALOG);
    gtk_window_set_position(GTK_WINDOW(window_), GTK_WIN_POS_CENTER_ON_PARENT);

    GtkWidget* layout = gtk_fixed_new();
    gtk_widget_set_size_request(layout, kWidth, gamedata::launcher_skin::kHeight);
    gtk_container_add(GTK_CONTAINER(window_), layout);
    Place(layout, gtk_label_new("Action"), kMargin, kHeaderTop);
    Place(layout, gtk_label_new("Keys and mouse buttons"), kKeyLeft, kHeaderTop);
    Place(layout, gtk_label_new("Pad"), kPadLeft, kHeaderTop);
    AddPadSensitivity(layout, shown.padSensitivity);
    for (int action = 0; action < controls::kActionCount; ++action)
        AddRow(layout, action);
    status_ = gtk_label_new("Click a key slot, then press a key or mouse button.");
    Place(layout, status_, kMargin, kStatusTop);
    shared_ = gtk_label_new("");
    gtk_label_set_line_wrap(GTK_LABEL(shared_), TRUE);
    gtk_label_set_xalign(GTK_LABEL(shared_), 0);
    gtk_style_context_add_class(gtk_widget_get_style_context(shared_), kSharedStyleClass);
    Place(layout, shared_, kMargin, kStatusTop + 18, kWidth - 2 * kMargin);
    AddButtons(layout);

    g_signal_connect_swapped(
        window_, "key-press-event",
        G_CALLBACK(+[](ControlsDialog* self, GdkEventKey* key) { return self->KeyPressed(*key); }), this);
    // Returning TRUE keeps GTK from destroying the window on close. Run still has to return, and
    // the destructor destroys the window itself.
    g_signal_connect_swapped(window_, "delete-event", G_CALLBACK(+[](ControlsDialog* self) {
                                 self->Finish(false);
                                 return TRUE;
                             }),
                             this);
    // Seen before the widget under the pointer, so a waiting slot takes a click anywhere in the dialog.
    mouse_ = gtk_gesture_multi_press_new(window_);
    // Button 0 means any button; a gesture listens to the primary one alone by default, and the
    // others could then not be bound.
    gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(mouse_), 0);
    gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(mouse_), GTK_PHASE_CAPTURE);
    g_signal_connect_swapped(mouse_, "pressed",
                             G_CALLBACK(+[](ControlsDialog* self, int, double, double, GtkGesture* gesture) {
                                 self->MousePressed(gesture);
                             }),
                             this);
    Refresh();
}

// The signal handlers hold a bare pointer to this object, so the window must not outlive it.
// Destroying the window takes its child widgets along, which is why none of them is released
// separately.
ControlsDialog::~ControlsDialog() {
    g_object_unref(mouse_);
    gtk_widget_destroy(window_);
    g_main_loop_unref(loop_);
}

// Builds one action's line: its name, then for each slot a key button and a pad list. The texts
// set here are placeholders; what is bound appears with the first Refresh.
void ControlsDialog::AddRow(GtkWidget* layout, int action) {
    const int top = kFirstRowTop + action * kRowHeight;
    GtkWidget* name = gtk_label_new(ActionText(action));
    gtk_label_set_xalign(GTK_LABEL(name), 0);
    Place(layout, name, kMargin, top + 3, kNameWidth);
    Row& row = rows_[static_cast<size_t>(action)];
    for (int slot = 0; slot < controls::kPerKind; ++slot) {
        const std::string what = std::string(ActionText(action)) + ", ";
        GtkWidget* key = gtk_button_new_with_label("");
        AddSlot(layout, key, what + "key or mouse button " + std::to_string(slot + 1),
                kKeyLeft + slot * (kKeyWidth + kGap), top, kKeyWidth, action, slot);
        // "clicked" comes when the mouse button is released, while the gesture reacts to presses.
        // So the click that opens a slot is not itself taken as the slot's new control.
        g_signal_connect(key, "clicked", G_CALLBACK(+[](GtkWidget* clicked, ControlsDialog* self) {
                             const SlotAt at = SlotOf(clicked);
                             self->StartWaiting(at.action, at.slot);
                         }),
                         this);
        row.keys[static_cast<size_t>(slot)] = key;

        GtkWidget* pad = gtk_combo_box_text_new();
        gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(pad), kEmptySlot);
        // The first four characters, "Pad ", are cut from each name, so this relies on every pad
        // control's name starting with them.
        for (const controls::Control control : padControls_)
            gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(pad),
                                           controls::NameOf(control) + std::string_view(kPadPrefix).size());
        // Some 25 names in one column would run past the screen's bottom.
        gtk_combo_box_set_wrap_width(GTK_COMBO_BOX(pad), 3);
        // The longest names would make the list wider than its column.
        GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(pad));
        g_object_set(cells->data, "ellipsize", PANGO_ELLIPSIZE_END, nullptr);
        // Frees only the list; the cell renderers in it still belong to the combo box.
        g_list_free(cells);
        AddSlot(layout, pad, what + "pad " + std::to_string(slot + 1), kPadLeft + slot * (kPadWidth + kGap),
                top, kPadWidth, action, slot);
        g_signal_connect(pad, "changed", G_CALLBACK(+[](GtkWidget* changed, ControlsDialog* self) {
                             const SlotAt at = SlotOf(changed);
                             self->PadChosen(at.action, at.slot);
                         }),
                         this);
        row.pad[static_cast<size_t>(slot)] = pad;
    }
}

void ControlsDialog::AddSlot(GtkWidget* layout, GtkWidget* widget, const std::string& name, int x, int top,
                             int width, int action, int slot) {
    atk_object_set_name(gtk_widget_get_accessible(widget), name.c_str());
    Place(layout, widget, x, top, width, kControlHeight);
    g_object_set_data(G_OBJECT(widget), kSlotKey, GINT_TO_POINTER(action * controls::kPerKind + slot));
}

// Undoes the packing done in AddSlot: with two slots of a kind, action 3 and slot 1 are stored as
// 7, and 7 / 2 = 3, 7 % 2 = 1.
ControlsDialog::SlotAt ControlsDialog::SlotOf(GtkWidget* widget) {
    const int at = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(widget), kSlotKey));
    return {at / controls::kPerKind, at % controls::kPerKind};
}

// The right stick's aim speed sits over the pad's column, where a pad player looks; a list as compact as
// the slots' own.
void ControlsDialog::AddPadSensitivity(GtkWidget* layout, int shown) {
    constexpr int kListWidth = 48;
    const int right = kWidth - kMargin;
    padSensitivity_ = gtk_combo_box_text_new();
    for (int speed = kPadSensitivityScale.First(); speed <= kPadSensitivityScale.Last(); ++speed)
        gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(padSensitivity_), std::to_string(speed).c_str());
    gtk_combo_box_set_active(GTK_COMBO_BOX(padSensitivity_), shown - kPadSensitivityScale.First());
    atk_object_set_name(gtk_widget_get_accessible(padSensitivity_), "Pad aim speed");
    Place(layout, padSensitivity_, right - kListWidth, 2, kListWidth, kControlHeight);
    GtkWidget* label = gtk_label_new("Stick aim speed");
    gtk_label_set_mnemonic_widget(GTK_LABEL(label), padSensitivity_);
    Place(layout, label, right - kListWidth - 100, kHeaderTop);
}

void ControlsDialog::AddButtons(GtkWidget* layout) {
    GtkWidget* reset = gtk_button_new_with_label("Reset to defaults");
    Place(layout, reset, kMargin, kButtonsTop, 150, kButtonHeight);
    g_signal_connect_swapped(reset, "clicked", G_CALLBACK(+[](ControlsDialog* self) {
                                 // Only the bindings are reset; the stick's aim speed stays as
                                 // chosen. StopWaiting then redraws the slots from the new
                                 // bindings.
                                 self->bindings_ = DefaultBindings();
                                 self->StopWaiting("Every action has its default controls again.");
                             }),
                             this);
    GtkWidget* cancel = gtk_button_new_with_label("Cancel");
    // Cancel starts at 498 - 11 - 220 - 6 = 261 and OK at 377, which leaves 6 pixels between them.
    Place(layout, cancel, kWidth - kMargin - 2 * kCloseWidth - 6, kButtonsTop, kCloseWidth, kButtonHeight);
    g_signal_connect_swapped(cancel, "clicked",
                             G_CALLBACK(+[](ControlsDialog* self) { self->Finish(false); }), this);
    GtkWidget* ok = gtk_button_new_with_label("OK");
    Place(layout, ok, kWidth - kMargin - kCloseWidth, kButtonsTop, kCloseWidth, kButtonHeight);
    gtk_widget_set_name(ok, kStartButtonStyleName);
    g_signal_connect_swapped(ok, "clicked", G_CALLBACK(+[](ControlsDialog* self) { self->Finish(true); }),
                             this);
}

void ControlsDialog::Refresh() {
    // Setting a list's active line emits "changed" at once, inside this call. Without the flag
    // PadChosen would treat the redraw as an edit and call Refresh again from within it.
    refreshing_ = true;
    const std::vector<controls::Control> shared = SharedControls(bindings_);
    const auto isShared = [&](const controls::Control* c) {
        return c && std::find(shared.begin(), shared.end(), *c) != shared.end();
    };
    for (int action = 0; action < controls::kActionCount; ++action) {
        const controls::ActionControls& bound = bindings_[static_cast<size_t>(action)];
        const Row& row = rows_[static_cast<size_t>(action)];
        for (int slot = 0; slot < controls::kPerKind; ++slot) {
            GtkWidget* key = row.keys[static_cast<size_t>(slot)];
            const controls::Control* keyControl = SlotControl(bound, SlotKind::Key, slot);
            // With no slot waiting the action is -1, so this is false for every row.
            const bool waiting = waiting_.action == action && waiting_.slot == slot;
            gtk_button_set_label(GTK_BUTTON(key), waiting      ? "Press..."
                                                  : keyControl ? controls::NameOf(*keyControl)
                                                               : kEmptySlot);
            // A waiting slot shows "Press..." instead of its control, so it is not marked as
            // shared either.
            MarkShared(key, !waiting && isShared(keyControl));

            GtkWidget* pad = row.pad[static_cast<size_t>(slot)];
            const controls::Control* padControl = SlotControl(bound, SlotKind::Pad, slot);
            const auto line = padControl ? std::find(padControls_.begin(), padControls_.end(), *padControl)
                                         : padControls_.end();
            gtk_combo_box_set_active(
                GTK_COMBO_BOX(pad),
                line == padControls_.end() ? 0 : static_cast<int>(line - padControls_.begin()) + 1);
            MarkShared(pad, isShared(padControl));
        }
    }
    gtk_label_set_text(GTK_LABEL(shared_), SharedText(bindings_).c_str());
    refreshing_ = false;
}

void ControlsDialog::StartWaiting(int action, int slot) {
    // Set before Refresh, which reads it to decide which button says "Press...".
    waiting_ = {action, slot};
    gtk_label_set_text(GTK_LABEL(status_),
                       ("Press a key or mouse button for " + std::string(ActionText(action)) +
                        " (Esc cancels, Backspace clears).")
                           .c_str());
    Refresh();
}

// Every end of a wait comes through here, whether a control was taken, cleared, refused or
// cancelled. The wait is dropped before Refresh so that the button shows its control again.
void ControlsDialog::StopWaiting(const std::string& status) {
    waiting_ = {};
    gtk_label_set_text(GTK_LABEL(status_), status.c_str());
    Refresh();
}

void ControlsDialog::Report(int action, SlotKind kind, EditResult result) {
    // Unchanged ends the wait as quietly as Done: the player asked for what the action already
    // has, or cleared an empty slot.
    if (result != EditResult::LastOfKind) {
        StopWaiting("");
        return;
    }
    StopWaiting(std::string(ActionText(action)) + " needs at least one " +
                (kind == SlotKind::Pad ? "pad control." : "key or mouse button."));
}

// Needs a waiting slot, since its action is used as an index. SetSlot runs as an argument, so the
// binding is changed before Report resets waiting_ and redraws; the action is copied first for the
// same reason.
void ControlsDialog::Take(controls::Control control) {
    const int action = waiting_.action;
    Report(action, SlotKind::Key,
           SetSlot(bindings_[static_cast<size_t>(action)], SlotKind::Key, waiting_.slot, control));
}

void ControlsDialog::ClearKeySlot() {
    const int action = waiting_.action;
    Report(action, SlotKind::Key,
           ClearSlot(bindings_[static_cast<size_t>(action)], SlotKind::Key, waiting_.slot,
                     controls::DefaultControls(action)));
}

// Applies a choice from a pad list. Report's refresh then brings all lists back in line with the
// bindings: a refused clear shows the old control again, and a control picked in the second list
// while the first is empty moves to the first. It also ends the wait of a key slot, if there is
// one.
void ControlsDialog::PadChosen(int action, int slot) {
    if (refreshing_) return;
    const int line = gtk_combo_box_get_active(
        GTK_COMBO_BOX(rows_[static_cast<size_t>(action)].pad[static_cast<size_t>(slot)]));
    controls::ActionControls& bound = bindings_[static_cast<size_t>(action)];
    if (line <= 0)
        Report(action, SlotKind::Pad,
               ClearSlot(bound, SlotKind::Pad, slot, controls::DefaultControls(action)));
    else
        Report(action, SlotKind::Pad,
               SetSlot(bound, SlotKind::Pad, slot, padControls_[static_cast<size_t>(line - 1)]));
}

gboolean ControlsDialog::KeyPressed(const GdkEventKey& key) {
    // With no slot waiting, other keys are passed on, so Tab, arrows and Space still work the
    // dialog, and Escape acts as Cancel.
    if (waiting_.action < 0) {
        if (key.keyval != GDK_KEY_Escape) return FALSE;
        Finish(false);
        return TRUE;
    }
    // The hardware keycode names the physical key, so the binding does not depend on the keyboard
    // layout or on Shift. A key without a name gives nothing, which equals neither special key,
    // and falls to the last branch, where the slot goes on waiting.
    const std::optional<controls::Control> pressed = KeyOfKeycode(key.hardware_keycode);
    if (pressed == kCancelKey)
        StopWaiting("");
    else if (pressed == kClearKey)
        ClearKeySlot();
    else if (pressed)
        Take(*pressed);
    else
        gtk_label_set_text(GTK_LABEL(status_), "The game has no name for that key: press another one.");
    // Used up even when the key has no name; otherwise Space or Tab would also press a button or
    // move the focus while a slot waits.
    return TRUE;
}

void ControlsDialog::MousePressed(GtkGesture* gesture) {
    if (waiting_.action < 0) return;
    // Claimed before the button is looked up, so the widget under the pointer gets no click even
    // when the button has no name. While a slot waits, a click on Cancel or OK therefore goes to
    // the slot and does not close the dialog.
    gtk_gesture_set_state(gesture, GTK_EVENT_SEQUENCE_CLAIMED);
    const auto button = MouseOfButton(gtk_gesture_single_get_current_button(GTK_GESTURE_SINGLE(gesture)));
    if (button)
        Take(*button);
    else
        gtk_label_set_text(GTK_LABEL(status_), "The game has no name for that button: press another one.");
}

// Only records the answer and stops the loop; Run picks it up from there, and the window stays
// until the destructor.
void ControlsDialog::Finish(bool confirmed) {
    confirmed_ = confirmed;
    g_main_loop_quit(loop_);
}

std::optional<ControlsChoice> ControlsDialog::Run() {
    gtk_widget_show_all(window_);
    // The keyboard starts on the first action's first key slot.
    gtk_widget_grab_focus(rows_[0].keys[0]);
    g_main_loop_run(loop_);
    if (!confirmed_) return std::nullopt;
    const int speed = gtk_combo_box_get_active(GTK_COMBO_BOX(padSensitivity_));
    return ControlsChoice{bindings_, std::max(speed, 0) + kPadSensitivityScale.First()};
}

} // namespace

std::optional<ControlsChoice> RunControlsDialog(GtkWindow* parent, const ControlsChoice& shown) {
    // The dialog lives just for this call: its window is destroyed on return, after the result has
    // been made from copies of its state.
    ControlsDialog dialog(parent, shown);
    return dialog.Run();
}

} // namespace launcher
