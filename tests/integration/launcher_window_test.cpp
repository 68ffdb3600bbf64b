// The launcher's real window and its controls dialog, built under Xvfb: the order Tab visits their
// controls in and what a screen reader calls them.
#include "launcher/ControlsDialog.h"
#include "launcher/LauncherWindow.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// A rectangle in window coordinates, as BoxOf makes it. Contains counts shared edges as inside, so
// a control exactly as big as its frame is still in it.
struct Box {
    int x, y, width, height;
    bool Contains(const Box& inner) const {
        return x <= inner.x && y <= inner.y && inner.x + inner.width <= x + width &&
               inner.y + inner.height <= y + height;
    }
};

// Reading order: further right on the same row (boxes that share height), or on a lower row.
bool ReadsBefore(const Box& a, const Box& b) {
    // Strict comparisons keep boxes that merely touch on separate rows: with a at y 0, height 20,
    // and b at y 20, the second test is 20 < 20, so b is on a lower row.
    const bool sameRow = a.y < b.y + b.height && b.y < a.y + a.height;
    return sameRow ? a.x < b.x : a.y < b.y;
}

// ATK gives null for an unset name; turning it into an empty string lets callers test for a
// missing name with empty().
std::string AccessibleName(GtkWidget* widget) {
    const char* name = atk_object_get_name(gtk_widget_get_accessible(widget));
    return name ? name : "";
}

std::string AccessibleDescription(GtkWidget* widget) {
    const char* text = atk_object_get_description(gtk_widget_get_accessible(widget));
    return text ? text : "";
}

// Visits the widgets below the given one, parents before children; the starting widget itself is
// not visited. The visitor returns true to go on into a child and false to skip what is beneath
// it.
void ForEachDescendant(GtkWidget* widget, const std::function<bool(GtkWidget*)>& visit) {
    if (!GTK_IS_CONTAINER(widget)) return;
    std::vector<GtkWidget*> children;
    gtk_container_foreach(
        GTK_CONTAINER(widget),
        [](GtkWidget* child, gpointer list) {
            static_cast<std::vector<GtkWidget*>*>(list)->push_back(child);
        },
        &children);
    for (GtkWidget* child : children)
        if (visit(child)) ForEachDescendant(child, visit);
}

class LauncherWindowTest : public ::testing::Test {
  protected:
    // Runs once for the suite, so the tests share one window and must not close it or leave it
    // changed.
    static void SetUpTestSuite() {
        ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "no display";
        std::vector<launcher::ModeChoice> modes{{800, 600, "800 x 600 32 bit 60 Hz"},
                                                {1024, 768, "1024 x 768 32 bit 60 Hz"}};
        launcher_ = new launcher::LauncherWindow({BLOTVALE_DIST_DIR "/", "", BLOTVALE_DIST_DIR "/"}, {},
                                                 launcher::DefaultBindings(), std::move(modes), 1);
        launcher_->Show();
        // The list belongs to the caller, so each step frees the link it has just read; the
        // windows themselves are not freed.
        for (GList* all = gtk_window_list_toplevels(); all; all = g_list_delete_link(all, all))
            if (gtk_widget_get_visible(GTK_WIDGET(all->data))) window_ = GTK_WINDOW(all->data);
        ASSERT_NE(window_, nullptr);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The iteration does not block, so the ten-second deadline holds even when no event
        // arrives.
        while (!gtk_widget_get_mapped(GTK_WIDGET(window_)) && std::chrono::steady_clock::now() < deadline)
            gtk_main_iteration_do(FALSE);
        // Handles what is still queued after mapping, so the allocations that BoxOf reads come
        // from a finished layout.
        while (gtk_events_pending())
            gtk_main_iteration();
        ASSERT_TRUE(gtk_widget_get_mapped(GTK_WIDGET(window_)));
    }

    static launcher::LauncherWindow* launcher_; // lives as long as the test program, as in the launcher
    static GtkWindow* window_;
};

launcher::LauncherWindow* LauncherWindowTest::launcher_ = nullptr;
GtkWindow* LauncherWindowTest::window_ = nullptr;

// An allocation's own x and y need not be relative to the toplevel, so only its size is used; the
// widget's origin is translated to the window, which makes boxes from different containers
// comparable.
Box BoxOf(GtkWindow* window, GtkWidget* widget) {
    GtkAllocation size;
    gtk_widget_get_allocation(widget, &size);
    int x = 0, y = 0;
    gtk_widget_translate_coordinates(widget, GTK_WIDGET(window), 0, 0, &x, &y);
    return {x, y, size.width, size.height};
}

// The widgets Tab gives the keyboard to, once round from the first.
std::vector<GtkWidget*> TabStops(GtkWindow* window) {
    std::vector<GtkWidget*> stops;
    // With no focus to start from, the first Tab lands on the first stop of the chain.
    gtk_window_set_focus(window, nullptr);
    // The cap ends the walk if focus never comes back to the first stop, for example when it
    // circles among later ones.
    for (int i = 0; i < 100; ++i) {
        g_signal_emit_by_name(window, "move-focus", GTK_DIR_TAB_FORWARD);
        GtkWidget* focus = gtk_window_get_focus(window);
        if (!focus || (!stops.empty() && focus == stops.front())) break;
        stops.push_back(focus);
    }
    return stops;
}

// The controls the user sets things with (not the parts a control is built of).
std::vector<GtkWidget*> Controls(GtkWindow* window) {
    std::vector<GtkWidget*> controls;
    ForEachDescendant(GTK_WIDGET(window), [&](GtkWidget* widget) {
        // A greyed-out control is out of the keyboard's way on purpose.
        if (!gtk_widget_is_visible(widget) || !gtk_widget_is_sensitive(widget)) return false;
        // A range, combo box or button is taken whole and not searched further, so the button
        // inside a combo box is not listed as a control of its own. Check and radio buttons derive
        // from GtkButton and count here too.
        if (!GTK_IS_RANGE(widget) && !GTK_IS_COMBO_BOX(widget) && !GTK_IS_BUTTON(widget)) return true;
        controls.push_back(widget);
        return false;
    });
    return controls;
}

std::vector<GtkWidget*> Frames(GtkWindow* window) {
    std::vector<GtkWidget*> frames;
    ForEachDescendant(GTK_WIDGET(window), [&](GtkWidget* widget) {
        if (GTK_IS_FRAME(widget)) frames.push_back(widget);
        return true;
    });
    return frames;
}

std::string Describe(GtkWidget* widget) {
    return std::string(G_OBJECT_TYPE_NAME(widget)) + " '" + AccessibleName(widget) + "'";
}

void ExpectTabFollowsTheReadingOrderAndReachesEveryControl(GtkWindow* window) {
    const std::vector<GtkWidget*> stops = TabStops(window);
    // With fewer than two stops the loop below would compare nothing and pass.
    ASSERT_GE(stops.size(), 2u);
    for (size_t i = 1; i < stops.size(); ++i)
        EXPECT_TRUE(ReadsBefore(BoxOf(window, stops[i - 1]), BoxOf(window, stops[i])))
            << "Tab goes from " << Describe(stops[i - 1]) << " to " << Describe(stops[i]);

    // Focus may land on a part inside the control, as with a combo box's inner button, so a stop
    // beneath the control counts as reaching it.
    const auto reached = [&](GtkWidget* control) {
        for (GtkWidget* stop : stops)
            if (stop == control || gtk_widget_is_ancestor(stop, control)) return true;
        if (!GTK_IS_RADIO_BUTTON(control)) return false;
        // Tab visits a group of radio buttons once, at the checked one.
        for (GSList* r = gtk_radio_button_get_group(GTK_RADIO_BUTTON(control)); r; r = r->next)
            for (GtkWidget* stop : stops)
                if (stop == r->data) return true;
        return false;
    };
    for (GtkWidget* control : Controls(window))
        EXPECT_TRUE(reached(control)) << Describe(control);
}

void ExpectEveryControlNamed(GtkWindow* window) {
    const std::vector<GtkWidget*> frames = Frames(window);
    for (GtkWidget* control : Controls(window)) {
        EXPECT_FALSE(AccessibleName(control).empty()) << Describe(control);
        // A control inside a framed group is told apart by the group's caption.
        for (GtkWidget* frame : frames) {
            // Membership goes by position on screen, not by widget parentage, so a control laid
            // out within a frame's box belongs to that group whoever its parent is.
            if (!BoxOf(window, frame).Contains(BoxOf(window, control))) continue;
            const std::string caption = gtk_frame_get_label(GTK_FRAME(frame));
            // The caption may be the name itself, which suits a lone control in a group, or the
            // description, which leaves the name free to tell several controls apart.
            EXPECT_TRUE(AccessibleName(control) == caption || AccessibleDescription(control) == caption)
                << Describe(control) << " in the group " << caption;
        }
    }
}

TEST_F(LauncherWindowTest, TabFollowsTheReadingOrderAndReachesEveryControl) {
    ExpectTabFollowsTheReadingOrderAndReachesEveryControl(window_);
}

TEST_F(LauncherWindowTest, EveryControlIsNamedForTheSettingItChanges) {
    // Without a frame the caption check would never run, and the test would pass without having
    // tested it.
    ASSERT_FALSE(Frames(window_).empty());
    ExpectEveryControlNamed(window_);
}

// The controls dialog, checked once it shows and then closed as the player would close it.
TEST_F(LauncherWindowTest, TheControlsDialogIsUsableByKeyboardAndScreenReader) {
    struct Check {
        bool done = false;
        std::chrono::steady_clock::time_point deadline;
    } check{false, std::chrono::steady_clock::now() + std::chrono::seconds(10)};
    // The dialog has to be inspected while RunControlsDialog is still running, so the check is a
    // timer installed beforehand. A callback for GLib cannot capture, hence the state passed
    // through data and the static window_.
    g_timeout_add(
        50,
        [](gpointer data) -> gboolean {
            Check& seen = *static_cast<Check*>(data);
            GtkWindow* dialog = nullptr;
            for (GList* all = gtk_window_list_toplevels(); all; all = g_list_delete_link(all, all))
                if (gtk_window_get_transient_for(GTK_WINDOW(all->data)) == window_)
                    dialog = GTK_WINDOW(all->data);
            const bool shown = dialog && gtk_widget_get_mapped(GTK_WIDGET(dialog));
            // Looks again every 50 ms until the dialog is mapped. Past the deadline it falls
            // through, records the failure and still closes a dialog that exists, so that the call
            // below can return.
            if (!shown && std::chrono::steady_clock::now() < seen.deadline) return G_SOURCE_CONTINUE;
            EXPECT_TRUE(shown) << "no controls dialog";
            if (shown) {
                while (gtk_events_pending())
                    gtk_main_iteration();
                ExpectTabFollowsTheReadingOrderAndReachesEveryControl(dialog);
                ExpectEveryControlNamed(dialog);
            }
            seen.done = true;
            if (dialog) gtk_window_close(dialog);
            return G_SOURCE_REMOVE;
        },
        &check);
    EXPECT_EQ(launcher::RunControlsDialog(window_, {launcher::DefaultBindings(), 3}), std::nullopt);
    // Tells a dialog closed by the check from a call that returned nullopt before the timer had
    // done its work.
    EXPECT_TRUE(check.done);
}

} // namespace
