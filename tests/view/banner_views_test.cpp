/*
 * Checks how update state and status text become banner contents. Both functions return an
 * optional, where empty means that no banner is shown, so tests assert that a value is present
 * before reading its fields.
 */
#include "view/banner_views.hpp"

#include <gtest/gtest.h>

namespace vornix {
namespace {

TEST(UpdateBanner, OnlyWhileInstallingOrAvailableAndNotDismissed) {
    // A version is filled in for these phases too, so the banner stays away because of the phase
    // and not for lack of something to show.
    for (const UpdatePhase phase :
         {UpdatePhase::Idle, UpdatePhase::Checking, UpdatePhase::UpToDate, UpdatePhase::Failed}) {
        EXPECT_FALSE(update_banner_view({.phase = phase, .version = "9.9"}))
            << static_cast<int>(phase);
    }
    // Available is a phase that normally shows, so here the dismissal alone hides it.
    EXPECT_FALSE(update_banner_view(
        {.phase = UpdatePhase::Available, .version = "0.2.0", .dismissed = true}));
}

TEST(UpdateBanner, AvailableOffersLaterAndUpdateOrDownload) {
    const auto from_bundle = update_banner_view({.phase = UpdatePhase::Available,
                                                 .version = "0.2.0",
                                                 .runs_from_bundle = true,
                                                 .current_version = "0.1.2"});
    ASSERT_TRUE(from_bundle);
    EXPECT_EQ(from_bundle->message, "Vornix 0.2.0 is available. You have 0.1.2.");
    EXPECT_TRUE(from_bundle->has_buttons);
    EXPECT_EQ(from_bundle->later_label, "Later");
    EXPECT_EQ(from_bundle->now_label, "Update and restart");
    EXPECT_EQ(from_bundle->dot, PaletteSlot::Green);
    EXPECT_EQ(from_bundle->fill, (SlotTint{PaletteSlot::Text, 0.04f}));

    // Leaving out runs_from_bundle means a loose executable, which can't replace itself; the
    // button then offers a download instead of a restart.
    const auto loose = update_banner_view(
        {.phase = UpdatePhase::Available, .version = "0.2.0", .current_version = "0.1.2"});
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->now_label, "Download");
}

// Dismissal counts for the offer, not for an install under way. There is nothing left to choose at
// that point, so the buttons go.
TEST(UpdateBanner, InstallingShowsEvenAfterLater) {
    const auto banner = update_banner_view(
        {.phase = UpdatePhase::Installing, .version = "0.2.0", .dismissed = true});
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->message,
              "Installing Vornix 0.2.0\u2026 It reopens by itself when it's done.");
    EXPECT_FALSE(banner->has_buttons);
}

TEST(StatusBanner, ToneFromTheErrorFlag) {
    // Without a text there is no banner, even when the error flag is set.
    EXPECT_FALSE(status_banner_view(std::nullopt, true));

    const auto error = status_banner_view("Couldn't change the background task: no", true);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->text, "Couldn't change the background task: no");
    EXPECT_EQ(error->tone, PaletteSlot::Red);
    EXPECT_EQ(error->text_colour, PaletteSlot::Red);
    EXPECT_EQ(error->fill, (SlotTint{PaletteSlot::Red, 0.08f}));

    // An error colours its text red as well, while success keeps the normal text colour and shows
    // green in the tone and fill.
    const auto done = status_banner_view("Cleared 2 items and got back 1.00 KB.", false);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->tone, PaletteSlot::Green);
    EXPECT_EQ(done->text_colour, PaletteSlot::Text);
    EXPECT_EQ(done->fill, (SlotTint{PaletteSlot::Green, 0.08f}));

    // An empty status text is still a status.
    EXPECT_TRUE(status_banner_view("", false));
}

}  // namespace
}  // namespace vornix
