#pragma once

#include "meta/leaderboards/Rankings.h"

// The rows of the layout template "rankRow", in which every ranking is shown.

namespace peach {

class ImageView;
class Widget;

/// The row "item1", "item2" and so on of a list.
ImageView& rankRow(const Widget& list, int number);

/// Shows the head, name, score and title.
void showStanding(const Widget& row, const Standing& standing);

/// Highlights the row as the player's own, under the name and head that the player wears now.
void markOwnRow(ImageView& row, const S_UserInfo& user);

}  // namespace peach
