"""Turns the readable sources in assets/ into the files that the game loads."""
