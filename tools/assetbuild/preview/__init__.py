"""Contact sheets, for looking at what the build has made."""
