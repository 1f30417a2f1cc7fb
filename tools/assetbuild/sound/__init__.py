"""Makes the effects and the tunes from their recipes and scores."""
