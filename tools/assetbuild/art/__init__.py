"""SVG drawings: reading, linking, lettering and rendering them."""
