?The punch moves between strikes by itself: nothing is written.
